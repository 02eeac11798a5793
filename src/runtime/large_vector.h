// A vector for tens of megabytes that are filled in one go.
#pragma once

#include <cstddef>
#include <vector>

void* allocate_large(size_t bytes);
void free_large(void* block, size_t bytes);

/// Takes large blocks straight from the system, in huge pages where it has them. Touching half a
/// million rows' memory in small pages took as long as reading the rows from the database.
template <class T>
struct LargeAllocator {
    using value_type = T;

    LargeAllocator() = default;
    template <class Other>
    LargeAllocator(const LargeAllocator<Other>& /*other*/) {}

    T* allocate(size_t count) { return static_cast<T*>(allocate_large(count * sizeof(T))); }
    void deallocate(T* block, size_t count) { free_large(block, count * sizeof(T)); }
    bool operator==(const LargeAllocator&) const = default;
};

template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;
