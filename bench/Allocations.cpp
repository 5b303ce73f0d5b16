/*
 * Replaces global new and delete with malloc and free, counting calls per thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t count = 0;
}

size_t allocationCount() {
    return count;
}

void* operator new(size_t size) {
    ++count;
    // malloc(0) may return null, which would pass for exhaustion.
    if (void* block = std::malloc(size > 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
