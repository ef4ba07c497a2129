#pragma once
// How a fuzz target reports a broken property: it names the property and
// aborts, whatever NDEBUG says, so that libFuzzer keeps the input as a crash
// and a replay of a kept input fails.

#include <cstdio>
#include <cstdlib>

#define TILVERN_FUZZ_CHECK(property)                                                               \
    do {                                                                                           \
        if (!(property)) {                                                                         \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #property);   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
