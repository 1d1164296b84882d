// Our radix-2 fast Fourier transform, used for the spectrum of playing sources.
// Sizes are powers of two; the transform is in place and unnormalised (the forward DFT's plain sums).
#pragma once

#include <complex>
#include <cstddef>
#include <span>

namespace engine {

constexpr bool IsPowerOfTwo(size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

// values.size() must be a power of two.
void ForwardFft(std::span<std::complex<double>> values);

}  // namespace engine
