// Generated warehouses to measure the program on.
#pragma once

#include <QString>

struct WarehouseSize {
    int goods;
    int parties; // in each direction
    int orders;  // in each direction, with ten lines each
    int log_rows;
};

inline constexpr WarehouseSize small_warehouse = {100, 10, 50, 500};
inline constexpr WarehouseSize large_warehouse = {10'000, 500, 50'000, 500'000};

/// The item that is in half of all orders, and one like any other.
inline constexpr int busiest_gid = 1;
inline constexpr int ordinary_gid = 50;

/// Makes a program directory whose orders span the ten years up to today.
void generate_warehouse(const QString& directory, const WarehouseSize& size);
