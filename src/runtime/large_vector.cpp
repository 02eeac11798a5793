// A vector for tens of megabytes.
#include "runtime/large_vector.h"

#include <sys/mman.h>

#include <new>

namespace {

constexpr size_t huge_page = 2 << 20;

} // namespace

void* allocate_large(size_t bytes) {
    if (bytes < huge_page)
        return ::operator new(bytes);
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(block, bytes, MADV_HUGEPAGE); // only advice: small pages will do
#endif
    return block;
}

void free_large(void* block, size_t bytes) {
    if (bytes < huge_page)
        ::operator delete(block);
    else
        munmap(block, bytes);
}
