// Clips that content stands in for until their recordings exist. One list file describes each clip by the
// key the game loads it with (a resource path such as "Sounds/SE/SE_04_Explosion", or an asset address
// such as "Assets/BundleFile/BGM/05_Cave_MainLoop.ogg"), its length, channels, rate and an optional tone;
// each is rendered and registered with Resources, so it loads by path, by address and in folder listings
// like a decoded file. A clip without a tone is silent and holds no samples, so long music costs nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

// The list the audio runtime registers when it starts, if the content has one.
inline constexpr std::string_view kPlaceholderClipList = "Audio/PlaceholderClips";

// One list entry as a clip named after the key's file name without extension ("SE_04_Explosion"); null,
// with the reason in error, for an entry of the wrong shape.
std::shared_ptr<const AudioClip> RenderPlaceholderClip(const nlohmann::json& entry, std::string& error);

// Registers every entry of the list at listPath (a text asset path, without ".json"); returns how many.
// A missing list registers nothing; a damaged list or entry is logged with its place and skipped.
int RegisterPlaceholderClips(const std::string& listPath);

}  // namespace engine
