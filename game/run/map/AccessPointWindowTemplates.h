// The code templates of the room objects' windows, registered with the hub's own.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

// Under "UI/MainUI/", by the names the hub's accessors ask for.
void RegisterAccessPointWindowTemplates();

// Each window's own build, in the file beside its class.
void BuildItemGetWindow(engine::GameObject& root);
void BuildShopWindow(engine::GameObject& root);
void BuildScrapObjWindow(engine::GameObject& root);
void BuildWorkBenchWindow(engine::GameObject& root);
void BuildSoulPodWindow(engine::GameObject& root);
void BuildZorizaChipWindow(engine::GameObject& root);
void BuildUnstableCharmWindow(engine::GameObject& root);

}  // namespace game
