// A booted game with the run scene's event manager, without the boot loader (which would load the run
// scene for a fresh save), plus the pieces of the run scene that single tests add.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/SaveFile.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/EventManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "tests/game/flow/SilentSoundClip.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {

class EventManagerFixture : public HubFixture {
protected:
    EventManagerFixture() {
        RemoveBootLoader();
        effects = &ScreenEffectManager::Required();
        events = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        runtime->Step();
    }

    // The keys of the records saved from now on, in order.
    void WatchSaves() {
        engine::SaveFile::AddSaveListener(
            [this](const std::string&, const std::string& key) { savedKeys.push_back(key); });
    }

    // Sound `id` becomes a clip of half a second.
    static SoundPool& SoundWithHalfSecondClip(int id) { return GiveSilentSound(id, 24000); }

    // The heroine with one opaque body sprite.
    static PlayerBase& BuildHeroine() {
        engine::GameObject* object = engine::GameObject::Create("Player");
        auto* heroine = object->AddComponent<PlayerBase>();
        heroine->Ren.emplace_back(
            engine::GameObject::Create("Body", object)->AddComponent<engine::SpriteRenderer>());
        return *heroine;
    }

    ScreenEffectManager* effects = nullptr;
    EventManager* events = nullptr;
    std::vector<std::string> savedKeys;
};

}  // namespace game
