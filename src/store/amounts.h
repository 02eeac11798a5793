// Money: amounts are rounded to cents, and added up in whole cents so that no error gathers.
#pragma once

#include "runtime/rows.h"

namespace store {

/// Quantity × price, with half a cent rounded away from zero.
double line_amount(double quantity, double price);

class AmountSum {
public:
    void add(double amount);
    double value() const { return cents_ / 100; }

private:
    double cents_ = 0;
};

/// The sum of one field over the rows from `first` up to, but not including, `end`.
double sum_of_amounts(const Rows& rows, int field, int first, int end);

} // namespace store
