// Money.
#include "store/amounts.h"

#include <cmath>

namespace store {

double line_amount(double quantity, double price) {
    double cents = quantity * price * 100;
    // In binary, 1.005 × 100 falls just short of 100.5. Fifteen digits drop that noise; beyond
    // them there is no fraction left to mislead the rounding.
    if (std::abs(cents) < 1e15)
        cents = QString::number(cents, 'g', 15).toDouble();
    return std::round(cents) / 100;
}

void AmountSum::add(double amount) {
    cents_ += std::round(amount * 100);
}

double sum_of_amounts(const Rows& rows, int field, int first, int end) {
    AmountSum sum;
    for (int row = first; row < end; ++row)
        sum.add(rows.number(row, field));
    return sum.value();
}

} // namespace store
