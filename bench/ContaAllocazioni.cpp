/*
 * Puts counting wrappers in front of glibc's allocator, each adding one to a shared atomic counter
 * before passing the call on.
 */
#include "bench/ContaAllocazioni.h"

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
// glibc's own entry points: calling malloc by name from the wrappers would recurse without end.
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

bool ContatoreAttivo()
{
    const uint64_t prima = Allocazioni();
    // The pointer escapes through a volatile, so the allocation cannot be left out.
    void* volatile prova = std::malloc(100);
    std::free(prova);
    // Tests for any change, not for exactly one, as other threads may allocate in between.
    if (Allocazioni() != prima)
        return true;
    std::fputs("The allocation counter sees nothing: the allocation counts would be wrong.\n", stderr);
    return false;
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
    // Counts one call even when the block grows in place or the request fails.
    allocazioni.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, quanti);
}

extern "C" void free(void* p)
{
    __libc_free(p);
}
