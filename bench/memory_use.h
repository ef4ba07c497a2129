#pragma once
// The process's memory as the soak reads it: resident pages, as the system
// counts them, and the bytes malloc has handed out and not had back.

#include <cstddef>

namespace tilvern::bench {

struct MemoryUse {
    std::size_t resident; // bytes
    std::size_t heap;     // bytes in use
};

MemoryUse memory_use();

// Prints what was added between before and after, in all and per 1000 actions.
void print_growth(const MemoryUse& before, const MemoryUse& after, long actions);

} // namespace tilvern::bench
