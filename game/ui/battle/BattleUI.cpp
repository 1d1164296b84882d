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
#include "game/ui/hub/WidgetPlacement.h"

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
// Each currency in its own colour, so that the bare squares can be told apart.
constexpr engine::Color kIconColors[BattleUI::kIconCount] = {
    {0.55f, 0.25f, 0.65f, 1.0f}, {0.75f, 0.80f, 0.85f, 1.0f}, {0.95f, 0.95f, 0.70f, 1.0f},
    {0.90f, 0.30f, 0.25f, 1.0f}, {0.25f, 0.55f, 0.95f, 1.0f}, {0.95f, 0.55f, 0.15f, 1.0f},
    {0.90f, 0.20f, 0.30f, 1.0f}};
constexpr engine::Color kLifeColor{0.85f, 0.18f, 0.25f, 1.0f};
constexpr engine::Color kShieldColor{0.35f, 0.75f, 0.95f, 1.0f};
constexpr engine::Color kReviveShieldColor{0.95f, 0.80f, 0.30f, 1.0f};

// Under the hub's canvas, so that the windows it opens cover the HUD.
constexpr int kHudSortingOrder = -1;

// The HUD keeps to a band along the top edge and a row along the bottom edge; the room shows between.
constexpr float kEdgeMargin = 48.0f;
constexpr float kLifeRowFromTop = 90.0f;
constexpr engine::Vector2 kLifeGaugeSize{480.0f, 56.0f};
constexpr float kSlotSize = 52.0f;
constexpr float kSlotPitch = 64.0f;
constexpr float kShieldRowFromTop = 170.0f;
constexpr float kReviveShieldRowFromTop = 240.0f;
constexpr engine::Vector2 kHudButtonSize{180.0f, 120.0f};
constexpr float kMoneyRowFromBottom = 70.0f;
constexpr float kMoneyCellWidth = 176.0f;
constexpr engine::Vector2 kCountSize{110.0f, 52.0f};

engine::GameObject* AddSlot(engine::GameObject& parent, const std::string& name, engine::Color color) {
    engine::GameObject* slot = engine::GameObject::Create(name, &parent);
    BarFill(*slot->AddComponent<engine::Image>(), color);
    return slot;
}

void AddSlotRow(engine::GameObject& parent, const std::string& name, int count, float fromTop,
                engine::Color color, std::vector<engine::Ref<engine::GameObject>>& frames,
                std::vector<engine::Ref<engine::GameObject>>& icons) {
    engine::GameObject* row = engine::GameObject::Create(name, &parent);
    const float width = static_cast<float>(count) * kSlotPitch;
    PlaceAt(*row, kTopLeft, {kEdgeMargin + width / 2.0f, -fromTop}, {width, kSlotSize});
    for (int slot = 0; slot < count; ++slot) {
        engine::GameObject* frame = AddSlot(*row, "Frame_" + std::to_string(slot), kGaugeBackColor);
        PlaceAt(*frame, {0.0f, 0.5f}, {kSlotPitch * (static_cast<float>(slot) + 0.5f), 0.0f},
                {kSlotSize, kSlotSize});
        frames.push_back(frame);
        engine::GameObject* icon = AddSlot(*frame, "Icon", color);
        Stretch(*icon, {8.0f, 8.0f, 8.0f, 8.0f});
        icons.push_back(icon);
    }
}

// The life icon leads the life gauge; the money icons share the bottom row, each with its count beside
// it. The count hangs off the icon's centre, so it stays put while the icon pops.
void PlaceIcon(engine::GameObject& icon, int index) {
    if (index == BattleUI::LifeIcon) {
        PlaceAt(icon, kTopLeft, {kEdgeMargin, -kLifeRowFromTop}, {BattleUI::kIconSize, BattleUI::kIconSize});
        return;
    }
    const float firstCell = -kMoneyCellWidth * static_cast<float>(BattleUI::kMoneyLabelCount - 1) / 2.0f;
    PlaceAt(
        icon, kBottom,
        {firstCell + kMoneyCellWidth * static_cast<float>(index) - kCountSize.x / 2.0f, kMoneyRowFromBottom},
        {BattleUI::kIconSize, BattleUI::kIconSize});
}

void AddIcons(BattleUI& hud, engine::GameObject& root) {
    for (int icon = 0; icon < BattleUI::kIconCount; ++icon) {
        engine::GameObject* iconObject =
            AddSlot(root, std::string("Icon_") + kIconNames[icon], kIconColors[icon]);
        PlaceIcon(*iconObject, icon);
        hud.IconRect[static_cast<size_t>(icon)] = &engine::RectTransform::Of(*iconObject);
        if (icon < BattleUI::kMoneyLabelCount) {
            auto* count = engine::GameObject::Create("Count", iconObject)->AddComponent<engine::Text>();
            PlaceAt(count->gameObject(), kCenter, {20.0f + kCountSize.x / 2.0f, 0.0f}, kCountSize);
            BodyText(*count);
            hud.MoneyText[static_cast<size_t>(icon)] = count;
        }
    }
}

engine::Text* AddLifeNumber(engine::GameObject& life, const std::string& name,
                            engine::TextAlignment alignment) {
    auto* text = engine::GameObject::Create(name, &life)->AddComponent<engine::Text>();
    Stretch(text->gameObject(), {20.0f, 20.0f, 0.0f, 0.0f});
    BodyText(*text, kBodyFontSize, alignment);
    return text;
}

// The current life reads at the bar's start and the maximum at its end.
void AddLifeDisplay(BattleUI& hud, engine::GameObject& root) {
    engine::GameObject* life = engine::GameObject::Create("LifeGauge", &root);
    PlaceAt(*life, kTopLeft, {kEdgeMargin + 40.0f + kLifeGaugeSize.x / 2.0f, -kLifeRowFromTop},
            kLifeGaugeSize);
    BarFill(*life->AddComponent<engine::Image>(), kGaugeBackColor);
    engine::GameObject* bar = AddSlot(*life, "Bar", kLifeColor);
    Stretch(*bar, {4.0f, 4.0f, 4.0f, 4.0f});
    hud.LifeBar = bar->GetComponent<engine::Image>();
    hud.LifeText = AddLifeNumber(*life, "LifeText", engine::TextAlignment::MiddleLeft);
    hud.MaxLifeText = AddLifeNumber(*life, "MaxLifeText", engine::TextAlignment::MiddleRight);
}

// The HUD's only targets of the pointer: everything else lets touches through to the room.
engine::GameObject* AddButton(engine::GameObject& root, const std::string& name, const std::string& label,
                              float fromRight) {
    engine::GameObject* button = engine::GameObject::Create(name, &root);
    PlaceAt(*button, kTopRight, {-fromRight, -kLifeRowFromTop}, kHudButtonSize);
    ButtonFace(*button, label);
    button->AddComponent<engine::Button>();
    // The HUD sits over the room while she plays: a press on its buttons must not start a drag.
    button->SetTag("Button");
    return button;
}

}  // namespace

BattleUI* BattleUI::CreateInScene() {
    engine::GameObject* root = engine::GameObject::Create("BattleUI");
    root->AddComponent<engine::Canvas>()->sortingOrder = kHudSortingOrder;
    auto* hud = root->AddComponent<BattleUI>();
    hud->canvasgroup = root->AddComponent<engine::CanvasGroup>();
    hud->canvasgroup->SetAlpha(0.0f);
    AddIcons(*hud, *root);
    AddLifeDisplay(*hud, *root);
    AddSlotRow(*root, "Shields", PlayerBase::kShieldLimit, kShieldRowFromTop, kShieldColor, hud->ShieldFrame,
               hud->ShieldIcon);
    AddSlotRow(*root, "ReviveShields", kReviveShieldSlots, kReviveShieldRowFromTop, kReviveShieldColor,
               hud->ReviveShieldFrame, hud->ReviveShieldIcon);
    hud->BuildBossGage(*root);
    AddButton(*root, "PauseButton", "Pause", kEdgeMargin + kHudButtonSize.x / 2.0f)
        ->GetComponent<engine::Button>()
        ->onClick.AddListener(hud, &BattleUI::PauseButtonPush);
    hud->TestTargetButton =
        AddButton(*root, "TestTargetButton", "Target", 2.0f * kEdgeMargin + 1.5f * kHudButtonSize.x);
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

// The labels are read again every frame, so that no change of the records can leave them stale (a new
// run sets the heroine's life after the HUD has first drawn it).
void BattleUI::Update() {
    FadeUpdate(engine::Time::unscaledDeltaTime());
    IconShrinkUpdate(engine::Time::unscaledDeltaTime());
    // The gauge maxima follow charms, crystals and level-ups from one frame to the next.
    if (PlayerBase::Instance) {
        PlayerBase::Instance->ElementMax_Reload();
    }
    LifeReload();
    MoneyReload();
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

void BattleUI::CharmIcon_isActiveReload() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (CharmIconObjList.empty() || !heroine) {
        return;
    }
    for (size_t id = 0; id < heroine->CharmList.size() && id < CharmIconObjList.size(); ++id) {
        if (CharmIconObjList[id]) {
            CharmIconObjList[id]->SetActive(heroine->CharmList[id] != 0);
        }
    }
    if (GridLayout) {
        const bool crowded = InGameDataManager::Required().ItemMods.size() > kRoomyCharmCount;
        const float cell = crowded ? kCrowdedCharmCell : kRoomyCharmCell;
        GridLayout->cellSize = {cell, cell};
        GridLayout->constraintCount = crowded ? kCrowdedCharmColumns : kRoomyCharmColumns;
    }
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

// Marks are made as a boss first needs them, so any number of extra gauges shows.
void BattleUI::StockSet(int SetGageCount) {
    if (!BossGageStockRow) {
        return;
    }
    while (static_cast<int>(BossGageStock.size()) < SetGageCount) {
        AddBossGageStock();
    }
    ShowFirst(BossGageStock, SetGageCount);
}

void BattleUI::PauseButtonPush() {
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->PauseON();
    }
}

void BattleUI::TestTargetButtonEnabled(bool SetEnabled) {
    if (TestTargetButton) {
        TestTargetButton->SetActive(SetEnabled);
    }
}

void BattleUI::OnApplicationPause(bool paused) {
    if (paused && PlayerBase::Instance && MainManager::Required().isPlayerControllEnabled) {
        PauseButtonPush();
    }
}

}  // namespace game
