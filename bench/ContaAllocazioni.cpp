#include "bench/ContaAllocazioni.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<uint64_t> allocazioni{0};
}

uint64_t Allocazioni()
{
    return allocazioni.load(std::memory_order_relaxed);
}

extern "C" void* malloc(size_t quanti)
{
    allocazioni.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(quanti);
}

extern "C" void* calloc(size_t n, size_t quanti)
{
    allocazioni.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, quanti);
}

extern "C" void* realloc(void* p, size_t quanti)
{
    allocazioni.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, quanti);
}

extern "C" void free(void* p)
{
    __libc_free(p);
}
