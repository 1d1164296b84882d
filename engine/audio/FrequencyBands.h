// The magnitude spectrum of a stretch of played samples, as sources report it to the game.
// Bands are evenly spaced from 0 Hz to half the sample rate; a sine of amplitude A centred on a band
// reads A there, whatever the number of bands.
#pragma once

#include <cstddef>
#include <span>

namespace engine {

// The number of bands the game reads; sources keep enough history for it.
constexpr size_t kSpectrumBands = 1024;

// Fills bands from the last 2 x bands.size() entries of samples (oldest first) under a 4-term
// Blackman-Harris window. bands.size() must be a power of two and samples at least twice as long.
void ComputeSpectrum(std::span<const float> samples, std::span<float> bands);

}  // namespace engine
