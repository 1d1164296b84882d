// Window, transform and scale. The scale divides by the window's coherent gain so band levels are
// amplitudes rather than sums that grow with the window length.
#include "engine/audio/Spectrum.h"

#include <cassert>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/Fft.h"

namespace engine {

namespace {

double BlackmanHarris(size_t index, size_t length) {
    const double phase =
        2.0 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(length - 1);
    return 0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2.0 * phase) -
           0.01168 * std::cos(3.0 * phase);
}

}  // namespace

void ComputeSpectrum(std::span<const float> samples, std::span<float> bands) {
    const size_t length = 2 * bands.size();
    assert(IsPowerOfTwo(bands.size()) && samples.size() >= length);
    const std::span<const float> window = samples.last(length);
    std::vector<std::complex<double>> values(length);
    double windowSum = 0.0;
    for (size_t i = 0; i < length; ++i) {
        const double weight = BlackmanHarris(i, length);
        windowSum += weight;
        values[i] = weight * static_cast<double>(window[i]);
    }
    ForwardFft(values);
    const double scale = 2.0 / windowSum;
    for (size_t band = 0; band < bands.size(); ++band) {
        bands[band] = static_cast<float>(std::abs(values[band]) * scale);
    }
}

}  // namespace engine
