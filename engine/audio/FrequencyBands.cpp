// Window, transform and scale. The scale divides by the window's coherent gain so band levels are
// amplitudes rather than sums that grow with the window length.
#include "engine/audio/FrequencyBands.h"

#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <vector>

#include "engine/audio/Fft.h"
#include "engine/core/Assert.h"

namespace engine {

namespace {

double BlackmanHarris(size_t index, size_t length) {
    const double phase =
        2.0 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(length - 1);
    return 0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2.0 * phase) -
           0.01168 * std::cos(3.0 * phase);
}

struct Window {
    std::vector<double> weights;
    double scale = 0.0;  // 2 / the sum of the weights
};

// Spectra are read every frame at one or two sizes, so each size's window is computed once.
const Window& WindowOfLength(size_t length) {
    static std::map<size_t, Window> windows;
    auto [entry, isNew] = windows.try_emplace(length);
    Window& window = entry->second;
    if (isNew) {
        double weightSum = 0.0;
        for (size_t i = 0; i < length; ++i) {
            window.weights.push_back(BlackmanHarris(i, length));
            weightSum += window.weights.back();
        }
        window.scale = 2.0 / weightSum;
    }
    return window;
}

}  // namespace

void ComputeSpectrum(std::span<const float> samples, std::span<float> bands) {
    const size_t length = 2 * bands.size();
    SELKA_ASSERT(IsPowerOfTwo(bands.size()) && samples.size() >= length,
                 "the band count is a power of two and the window fits the samples");
    const std::span<const float> latest = samples.last(length);
    const Window& weighting = WindowOfLength(length);
    std::vector<std::complex<double>> values(length);
    for (size_t i = 0; i < length; ++i) {
        values[i] = weighting.weights[i] * static_cast<double>(latest[i]);
    }
    ForwardFft(values);
    for (size_t band = 0; band < bands.size(); ++band) {
        bands[band] = static_cast<float>(std::abs(values[band]) * weighting.scale);
    }
}

}  // namespace engine
