#include "game/ui/battle/BattleUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/TokenStatus.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, int value) {
    if (label) {
        label->SetText(std::to_string(value));
    }
}

// The first `shown` slots of a row are on, the rest off.
void ShowFirst(const std::vector<engine::Ref<engine::GameObject>>& slots, int shown) {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot]) {
            slots[slot]->SetActive(static_cast<int>(slot) < shown);
        }
    }
}

constexpr const char* kIconNames[BattleUI::kIconCount] = {
    "ScrapCursed", "ScrapPure", "CorePure", "Crystal_0", "Crystal_1", "CoreUnstable", "Life"};

engine::GameObject* AddSlot(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* slot = engine::GameObject::Create(name, &parent);
    slot->AddComponent<engine::Image>();
    return slot;
}

void AddSlotRow(engine::GameObject& parent, const std::string& name, int count,
                std::vector<engine::Ref<engine::GameObject>>& frames,
                std::vector<engine::Ref<engine::GameObject>>& icons) {
    engine::GameObject* row = engine::GameObject::Create(name, &parent);
    for (int slot = 0; slot < count; ++slot) {
        engine::GameObject* frame = AddSlot(*row, "Frame_" + std::to_string(slot));
        frames.push_back(frame);
        icons.push_back(AddSlot(*frame, "Icon"));
    }
}

void AddIcons(BattleUI& hud, engine::GameObject& root) {
    for (int icon = 0; icon < BattleUI::kIconCount; ++icon) {
        engine::GameObject* iconObject = AddSlot(root, std::string("Icon_") + kIconNames[icon]);
        engine::RectTransform& rect = engine::RectTransform::Of(*iconObject);
        rect.SetSizeDelta({BattleUI::kIconSize, BattleUI::kIconSize});
        hud.IconRect[static_cast<size_t>(icon)] = &rect;
        if (icon < BattleUI::kMoneyLabelCount) {
            hud.MoneyText[static_cast<size_t>(icon)] =
                engine::GameObject::Create("Count", iconObject)->AddComponent<engine::Text>();
        }
    }
}

void AddLifeDisplay(BattleUI& hud, engine::GameObject& root) {
    engine::GameObject* life = engine::GameObject::Create("LifeGauge", &root);
    hud.LifeBar = AddSlot(*life, "Bar")->GetComponent<engine::Image>();
    hud.LifeText = engine::GameObject::Create("LifeText", life)->AddComponent<engine::Text>();
    hud.MaxLifeText = engine::GameObject::Create("MaxLifeText", life)->AddComponent<engine::Text>();
}

engine::GameObject* AddButton(engine::GameObject& root, const std::string& name) {
    engine::GameObject* button = AddSlot(root, name);
    button->AddComponent<engine::Button>();
    // The HUD sits over the room while she plays: a press on its buttons must not start a drag.
    button->SetTag("Button");
    return button;
}

}  // namespace

BattleUI* BattleUI::CreateInScene() {
    engine::GameObject* root = engine::GameObject::Create("BattleUI");
    root->AddComponent<engine::Canvas>();
    auto* hud = root->AddComponent<BattleUI>();
    hud->canvasgroup = root->AddComponent<engine::CanvasGroup>();
    hud->canvasgroup->SetAlpha(0.0f);
    AddIcons(*hud, *root);
    AddLifeDisplay(*hud, *root);
    AddSlotRow(*root, "Shields", PlayerBase::kShieldLimit, hud->ShieldFrame, hud->ShieldIcon);
    AddSlotRow(*root, "ReviveShields", kReviveShieldSlots, hud->ReviveShieldFrame, hud->ReviveShieldIcon);
    AddButton(*root, "PauseButton")
        ->GetComponent<engine::Button>()
        ->onClick.AddListener(hud, &BattleUI::PauseButtonPush);
    hud->TestTargetButton = AddButton(*root, "TestTargetButton");
    return hud;
}

void BattleUI::Awake() {
    RegisterInstance(*this);
}

void BattleUI::Start() {
    engine::Application::AddPauseListener(this, &BattleUI::OnApplicationPause);
    MoneyReload();
    LifeReload();
    ShieldReload();
}

void BattleUI::Update() {
    FadeUpdate(engine::Time::unscaledDeltaTime());
    IconShrinkUpdate(engine::Time::unscaledDeltaTime());
}

void BattleUI::FadeUpdate(float deltaTime) {
    if (!canvasgroup) {
        return;
    }
    float target = isViewUI ? 1.0f : 0.0f;
    canvasgroup->SetAlpha(
        engine::Mathf::MoveTowards(canvasgroup->alpha(), target, kFadePerSecond * deltaTime));
    canvasgroup->interactable = isViewUI;
    canvasgroup->blocksRaycasts = isViewUI;
}

void BattleUI::IconShrinkUpdate(float deltaTime) {
    for (const engine::Ref<engine::RectTransform>& icon : IconRect) {
        if (!icon) {
            continue;
        }
        float size = std::max(kIconSize, icon->sizeDelta().x - kIconShrinkPerSecond * deltaTime);
        icon->SetSizeDelta({size, size});
    }
}

void BattleUI::IconEffect(int SetIconID) {
    if (SetIconID < 0 || SetIconID >= kIconCount || !IconRect[static_cast<size_t>(SetIconID)]) {
        return;
    }
    IconRect[static_cast<size_t>(SetIconID)]->SetSizeDelta({kIconPopSize, kIconPopSize});
}

void BattleUI::MoneyReload() {
    const InGameDataManager& run = InGameDataManager::Required();
    const TokenStatus& tokens = TokenStatus::Required();
    SetLabel(MoneyText[ScrapCursed], run.Scrap_Cursed);
    SetLabel(MoneyText[ScrapPure], tokens.Scrap_Pure);
    SetLabel(MoneyText[CorePure], tokens.Core_Pure);
    SetLabel(MoneyText[Crystal0], run.ElementCrystal[0]);
    SetLabel(MoneyText[Crystal1], run.ElementCrystal[1]);
    SetLabel(MoneyText[CoreUnstable], tokens.Core_Unstable);
}

void BattleUI::LifeReload() {
    if (!PlayerBase::Instance) {
        return;
    }
    int maxLife = PlayerBase::Instance->GetMaxLife();  // clamps the record's life first
    int life = InGameDataManager::Required().Life;
    SetLabel(LifeText, life);
    SetLabel(MaxLifeText, maxLife);
    if (LifeBar) {
        LifeBar->SetFillAmount(static_cast<float>(life) / static_cast<float>(maxLife));
    }
}

void BattleUI::ShieldReload() {
    if (!PlayerBase::Instance) {
        return;
    }
    PlayerBase& heroine = *PlayerBase::Instance;
    ShowFirst(ShieldFrame, heroine.GetMaxShield());  // clamps the record's shields first
    ShowFirst(ShieldIcon, InGameDataManager::Required().ShieldCount);
    ShowFirst(ReviveShieldFrame, heroine.GetMaxReviveShield());
    ShowFirst(ReviveShieldIcon, heroine.ReviveShieldCount);
}

void BattleUI::PauseButtonPush() {
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->PauseON();
    }
}

void BattleUI::OnApplicationPause(bool paused) {
    if (paused && PlayerBase::Instance && MainManager::Required().isPlayerControllEnabled) {
        PauseButtonPush();
    }
}

}  // namespace game
