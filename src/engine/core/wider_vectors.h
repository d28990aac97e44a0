// For loops over pixels, which the wider vector instructions, where the processor has them, run in
// half the time.
#pragma once

#if defined(__x86_64__)
#define WIDER_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define WIDER_VECTORS
#endif
