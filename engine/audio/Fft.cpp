// Iterative Cooley-Tukey: bit-reversal permutation, then butterflies of growing span.
#include "engine/audio/Fft.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Assert.h"

namespace engine {

namespace {

// Overwrites a buffer of complex samples with its transform. ForwardFft permutes before its passes
// because each pass takes two neighbouring half-blocks as finished transforms of half the span;
// single values are their own transforms, so the passes start at span 2.
void BitReversePermute(std::span<std::complex<double>> values) {
    const size_t size = values.size();
    for (size_t i = 1, j = 0; i < size; ++i) {
        // Adds one to j from its top bit down, the carry moving towards the low bits: for size 8,
        // j runs 4, 2, 6, 1, 5, 3, 7.
        size_t bit = size >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        // The loop meets each pair twice; without this test the second visit would undo the first
        // swap.
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
}

}  // namespace

void ForwardFft(std::span<std::complex<double>> values) {
    SELKA_ASSERT(IsPowerOfTwo(values.size()), "the transform length is a power of two");
    BitReversePermute(values);
    const size_t size = values.size();
    for (size_t span = 2; span <= size; span <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(span);
        const std::complex<double> unitStep(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < size; start += span) {
            std::complex<double> twiddle(1.0, 0.0);
            for (size_t k = 0; k < span / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + span / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + span / 2] = even - odd;
                twiddle *= unitStep;
            }
        }
    }
}

}  // namespace engine
