// The trash box's window: one to three groups of free offers, of which the player takes one whole
// group, using the box up for good. A plain close keeps the box's use and this window's offers, so the
// box shows the same groups again until the map replaces the window. Rerolls are never counted: a free
// one is spent first, else the price in unstable cores.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SkillTreeStatus.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/run/map/ScrapObjWindowGroup.h"

namespace game {

class ScrapObjWindow : public AccessPointWindow {
public:
    // Common skill node of how many groups show, less one; the template makes room for its top level.
    static constexpr size_t kGroupCountSkill = 7;
    static constexpr int kGroupCount = SkillTreeStatus::CommonSkillTree_Max[kGroupCountSkill] + 1;

    engine::Ref<engine::CanvasGroup> RerollButtonCanvasGroup;
    engine::Ref<engine::GameObject> AdButton;
    engine::Ref<engine::GameObject> WeaponGetButton;
    engine::Ref<engine::GameObject> WeaponGetToggleObj;
    // At least as many as the most groups the skill tree shows.
    std::vector<engine::Ref<ScrapObjWindowGroup>> ItemListGroup;
    engine::Ref<engine::Text> RerollCountText;
    engine::Ref<engine::Text> RerollCostText;
    engine::Ref<engine::PixelDissolve> effect;

    // Gun offers are taken along with the group.
    bool isWeaponGet = true;
    SELKA_FIELDS(isOpen, isWeaponGet)

    void WindowOpen(AccessObject* SetAccessObject);
    void Reroll();
    void RerollButtonReload();
    void RerollButtonPush();
    void GroupActiveCheck();
    void WeaponGetButtonPush();
    void WeaponButtonReload();
    // Closes after a take, leaving time stopped for the take's pop-up.
    void ItemGetClose();
    void WindowClose_Common();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnWindowClosed() override;
};

}  // namespace game
