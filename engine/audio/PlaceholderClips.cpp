// A tone is a triangle wave that fades linearly to silence over the clip: audible as a stand-in, cheap to
// render (no transcendental per sample) and the same on every machine. Every entry is checked whole before
// it renders, so content can never ask for an impossible format or an unbounded allocation.
#include "engine/audio/PlaceholderClips.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/BoundedJson.h"

namespace engine {

namespace {

using nlohmann::json;

// Turns the entries of a JSON list into clips and registers them with Resources.
// RegisterPlaceholderClips parses the list and hands its entries one by one to
// RenderPlaceholderClip, which returns a clip or null with the reason in error. Fields are checked
// in a fixed order and the first failure ends the entry, so error names one fault. A refused entry
// doesn't stop those after it.
constexpr int kMaxChannels = 8;
constexpr int64_t kMaxRate = 384000;
constexpr int64_t kMaxSeconds = 3600;

struct Tone {
    double hertz = 0.0;
    float amplitude = 0.0f;
};

// An integer field within [low, high], else the reason.
bool ReadInteger(const json& entry, const char* key, int64_t low, int64_t high, int64_t& value,
                 std::string& error) {
    const auto found = entry.find(key);
    // The type test comes before the conversions, so a string or a number written as 48000.0 is
    // refused instead of converted. An unsigned value beyond int64_t converts to a negative one
    // and fails the lower bound, which is 1 in each call here.
    if (found == entry.end() || !found->is_number_integer() || found->get<int64_t>() < low ||
        found->get<int64_t>() > high) {
        error = std::string(key) + ": needs a whole number from " + std::to_string(low) + " to " +
                std::to_string(high);
        return false;
    }
    value = found->get<int64_t>();
    return true;
}

// The caller must have seen that "tone" exists, since reading an absent key of a const json object
// is undefined. The value may be of any type: find on a non-object gives end, which the first
// check refuses.
bool ReadTone(const json& entry, int64_t rate, Tone& tone, std::string& error) {
    const json& described = entry["tone"];
    const auto hertz = described.find("hertz");
    const auto amplitude = described.find("amplitude");
    if (!described.is_object() || hertz == described.end() || amplitude == described.end() ||
        !hertz->is_number() || !amplitude->is_number()) {
        error = "tone: needs {\"hertz\": number, \"amplitude\": number}";
        return false;
    }
    tone.hertz = hertz->get<double>();
    const auto level = amplitude->get<double>();
    // Half the rate is the highest frequency the samples can carry, 24000 Hz at a rate of 48000.
    if (!(tone.hertz > 0.0 && tone.hertz <= static_cast<double>(rate) / 2.0) ||
        !(level >= 0.0 && level <= 1.0)) {
        error = "tone: hertz must lie above 0 and up to half the rate, amplitude from 0 to 1";
        return false;
    }
    tone.amplitude = static_cast<float>(level);
    return true;
}

// The generator ignores its channel argument, so all channels carry the same wave. It captures by
// value and holds no reference to this call's locals.
std::shared_ptr<const AudioClip> RenderTone(std::string name, int64_t frames, int channels, int rate,
                                            Tone tone) {
    return AudioClip::FromGenerator(std::move(name), frames, channels, rate, [=](int64_t frame, int) {
        const double cycles = tone.hertz * static_cast<double>(frame) / rate;
        const double phase = cycles - std::floor(cycles);
        // Phase 0 gives 1, phase 0.25 gives 0 and phase 0.5 gives -1, so the wave starts at its
        // peak.
        const double triangle = 4.0 * std::abs(phase - 0.5) - 1.0;
        // Over 4 frames the factors are 1, 0.75, 0.5 and 0.25: the last frame is quiet but not yet
        // zero.
        const double fade = 1.0 - static_cast<double>(frame) / static_cast<double>(frames);
        return static_cast<float>(tone.amplitude * triangle * fade);
    });
}

}  // namespace

std::shared_ptr<const AudioClip> RenderPlaceholderClip(const json& entry, std::string& error) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() ||
        entry["path"].get<std::string>().empty()) {
        error = "path: needs the resource path or asset address the clip is loaded by";
        return nullptr;
    }
    int64_t rate = 0;
    int64_t channels = 0;
    int64_t frames = 0;
    // The rate must be read first because it sets the limit on frames: 48000 allows 172800000, one
    // hour. These limits also keep the casts to int below from losing anything.
    if (!ReadInteger(entry, "rate", 1, kMaxRate, rate, error) ||
        !ReadInteger(entry, "channels", 1, kMaxChannels, channels, error) ||
        !ReadInteger(entry, "frames", 1, rate * kMaxSeconds, frames, error)) {
        return nullptr;
    }
    std::string name = std::filesystem::path(entry["path"].get<std::string>()).stem().string();
    // Only an absent key means silence; "tone": null goes on to ReadTone and is refused.
    if (!entry.contains("tone")) {
        return AudioClip::Silent(std::move(name), frames, static_cast<int>(channels), static_cast<int>(rate));
    }
    Tone tone;
    if (!ReadTone(entry, rate, tone, error)) {
        return nullptr;
    }
    return RenderTone(std::move(name), frames, static_cast<int>(channels), static_cast<int>(rate), tone);
}

int RegisterPlaceholderClips(const std::string& listPath) {
    const std::shared_ptr<const TextAsset> list = Resources::Load<TextAsset>(listPath);
    if (list == nullptr) {
        return 0;
    }
    const IoResult<json> parsed = ParseBoundedJson(list->text);
    // The parse result is tested first, so Value is read only after a successful parse.
    if (!parsed || !parsed.Value().is_object() || !parsed.Value().contains("clips") ||
        !parsed.Value()["clips"].is_array()) {
        Log::Error(listPath + ": needs an object with a \"clips\" list" +
                   (parsed ? std::string() : " (" + parsed.Error() + ")"));
        return 0;
    }
    int registered = 0;
    const json& clips = parsed.Value()["clips"];
    for (size_t index = 0; index < clips.size(); ++index) {
        std::string error;
        std::shared_ptr<const AudioClip> clip = RenderPlaceholderClip(clips[index], error);
        if (clip == nullptr) {
            Log::Error(listPath + ": clips[" + std::to_string(index) + "]: " + error);
            continue;
        }
        // A non-null clip proves that "path" is a non-empty string. The whole path is the key, so
        // equal file names in different folders stay apart.
        Resources::Register<AudioClip>(clips[index]["path"].get<std::string>(), std::move(clip));
        ++registered;
    }
    return registered;
}

}  // namespace engine
