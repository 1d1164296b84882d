// Registers the game's scenes with the engine; the driver and the tests boot the game through it.
#pragma once

#include <array>
#include <string>

#include "engine/core/SceneManager.h"

namespace game {

inline const std::string kBootScene = "Boot";

// The content trees the boot scene builds its long-lived objects from: without any of them the game
// cannot start.
inline constexpr const char* kDataSaveRootTree = "Boot/DataSaveRoot";
inline constexpr const char* kGameManagersTree = "Boot/MainManager";
inline constexpr const char* kMusicPlayerTree = "Audio/BGMPool";
inline constexpr std::array<const char*, 3> kBootTrees = {kDataSaveRootTree, kGameManagersTree,
                                                          kMusicPlayerTree};

void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
