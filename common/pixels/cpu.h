// What the processor offers beyond the SSE2 that every build may assume. A loop with a wider path asks here once and
// keeps the answer; both paths give the same result to the bit.
#pragma once

// Cleared by tests that try the SSE2 paths on a processor with AVX2.
inline bool avx2Allowed = true;

// Whether AVX2 runs here, the system saving its registers included.
inline bool HasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && avx2Allowed;
}

// Marks a function that is compiled for AVX2 and called only where HasAvx2() holds.
#define KORVELT_AVX2 __attribute__((target("avx2")))
