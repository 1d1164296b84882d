// The effect layer and the main camera as the scenes carry them, for the tests and the benchmark:
// two fade patterns (all off), the loading mark with a transparent image and the flash image (off).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/ScreenEffectManager.h"

namespace game::testing {

inline ScreenEffectManager& BuildScreenEffectLayer() {
    return ScreenEffectManager::CreateLayer();
}

// Tagged main, at rest at the origin's depth.
inline MainScene_Camera& BuildMainCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    object->transform().SetPosition({0.0f, 0.0f, MainScene_Camera::kCameraDepth});
    object->AddComponent<engine::Camera>();
    return *object->AddComponent<MainScene_Camera>();
}

}  // namespace game::testing
