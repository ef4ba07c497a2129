/*
 * Takes readings of the process's memory from Linux's /proc and from glibc's malloc, and prints
 * how two of them differ, in all and per 1000 actions.
 */
#include "bench/memory_use.h"

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace tilvern::bench {
namespace {

constexpr double mebibyte = 1024.0 * 1024.0;

std::size_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size_pages = 0;
    std::size_t resident_pages = 0;
    statm >> size_pages >> resident_pages;
    return resident_pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

double mebibytes_between(std::size_t before, std::size_t after) {
    // Converted before subtracting: memory that shrank gives a negative number, where std::size_t
    // would wrap round.
    return (static_cast<double>(after) - static_cast<double>(before)) / mebibyte;
}

} // namespace

MemoryUse memory_use() {
    const struct mallinfo2 heap = ::mallinfo2();
    // Large blocks that malloc maps on their own are not in uordblks, so hblkhd is added.
    return {resident_bytes(), heap.uordblks + heap.hblkhd};
}

void print_growth(const MemoryUse& before, const MemoryUse& after, long actions) {
    const double thousands = static_cast<double>(actions) / 1000.0;
    const auto line = [thousands](const char* name, std::size_t from, std::size_t to) {
        const double added = mebibytes_between(from, to);
        // 10 MiB added over 5000 actions prints 10 * 1024 / 5 = 2048 KiB; with 0 actions the rate
        // prints as 0.
        std::printf("%-13s %8.2f MiB -> %8.2f MiB: %+7.2f MiB, %+7.1f KiB per 1000 actions\n", name,
                    static_cast<double>(from) / mebibyte, static_cast<double>(to) / mebibyte, added,
                    thousands > 0 ? added * 1024.0 / thousands : 0.0);
    };
    line("resident", before.resident, after.resident);
    line("heap in use", before.heap, after.heap);
}

} // namespace tilvern::bench
