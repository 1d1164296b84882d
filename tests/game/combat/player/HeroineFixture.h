// A booted game with the run scene's heroine and companion built in the boot scene. The boot's loading
// screen is removed first, so that its first scene load never replaces the scene under a test.
#pragma once

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {

class HeroineFixture : public RecordsFixture {
protected:
    void SetUp() override {
        Boot();
        engine::Destroy(engine::GameObject::Find("FirstLoader"));
        CreateHeroineAndCompanion();
        runtime->Step();
    }

    static PlayerBase& heroine() { return *PlayerBase::Instance; }
    static InGameDataManager& record() { return *InGameDataManager::Instance; }
    static void SetPrologueStep(int step) { GameSetting::Instance->PrologueFrag = step; }
    static void HoldCharms(std::initializer_list<int> charms) {
        record().ItemMods = charms;
        heroine().CharmListReload();
    }
    void Frames(int count, double unscaledSeconds) {
        for (int frame = 0; frame < count; ++frame) {
            runtime->Step(unscaledSeconds);
        }
    }
};

}  // namespace game
