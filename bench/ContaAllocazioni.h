// Every allocation of a benchmark's process, Qt's included, counted at malloc: glibc lets a
// program put its own malloc in front of its allocator. Linking ContaAllocazioni.cpp into a
// benchmark is what turns the count on.
#pragma once

#include <cstdint>

// How many times malloc, calloc or realloc have been called so far.
uint64_t Allocazioni();

// Whether the count sees an allocation at all: a count of 0 must mean no allocation, not a counter
// that sees none. A benchmark stops with a message on standard error when it does not.
bool ContatoreAttivo();
