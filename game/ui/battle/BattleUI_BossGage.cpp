// The HUD's boss gauge: a bar for the current gauge's life and a row of marks, one per extra gauge still
// to break. Its pop fills the bar in unscaled time while isAnimationWait holds the battle start back.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/WidgetPlacement.h"

namespace game {
namespace {

// Under the shield rows, across the top band.
constexpr float kBossGageFromTop = 320.0f;
constexpr float kBossGageHeight = 40.0f;
constexpr float kBossGageSideMargin = 48.0f;
constexpr float kBarInset = 4.0f;
constexpr float kStockRowFromGage = 44.0f;
constexpr float kStockMarkSize = 28.0f;
constexpr float kStockMarkPitch = 36.0f;
constexpr engine::Color kBossLifeColor{0.80f, 0.15f, 0.55f, 1.0f};
constexpr engine::Color kStockMarkColor{0.95f, 0.75f, 0.30f, 1.0f};

}  // namespace

void BattleUI::BuildBossGage(engine::GameObject& root) {
    engine::GameObject* gage = engine::GameObject::Create("BossGage", &root);
    PlaceRowFromTop(*gage, kBossGageFromTop, kBossGageHeight, kBossGageSideMargin);
    BarFill(*gage->AddComponent<engine::Image>(), kGaugeBackColor);
    engine::GameObject* bar = engine::GameObject::Create("Bar", gage);
    Stretch(*bar, {kBarInset, kBarInset, kBarInset, kBarInset});
    BossGageBar = &BarFill(*bar->AddComponent<engine::Image>(), kBossLifeColor);
    BossGageBar->SetFillAmount(0.0f);
    engine::GameObject* stock = engine::GameObject::Create("Stock", gage);
    PlaceAt(*stock, {0.0f, 0.0f}, {0.0f, -kStockRowFromGage / 2.0f}, {0.0f, kStockMarkSize});
    BossGageStockRow = stock;
    BossGage = gage;
    gage->SetActive(false);
}

void BattleUI::AddBossGageStock() {
    const int index = static_cast<int>(BossGageStock.size());
    engine::GameObject* mark =
        engine::GameObject::Create("Mark_" + std::to_string(index), BossGageStockRow.get());
    PlaceAt(*mark, {0.0f, 0.5f}, {kStockMarkPitch * (static_cast<float>(index) + 0.5f), 0.0f},
            {kStockMarkSize, kStockMarkSize});
    BarFill(*mark->AddComponent<engine::Image>(), kStockMarkColor);
    BossGageStock.push_back(mark);
}

void BattleUI::BossGagePop(int SetGageCount, bool SetEnabledSE, float SetLifePer) {
    if (BossGage) {
        BossGage->SetActive(true);
    }
    StockSet(SetGageCount);
    if (SetEnabledSE && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kBossGagePopSound);
    }
    if (InGameDataManager::Required().gamemode == InGameDataManager::GameMode::MainStory) {
        GameSetting& progress = GameSetting::Required();
        progress.isContinueWaiting = true;
        progress.DataSave();
    }
    StopCoroutine(bossGageFill);
    // A HUD that cannot run the animation shows the gauge full at once, so no battle start waits on it.
    if (!gameObject().activeInHierarchy()) {
        isAnimationWait = false;
        if (BossGageBar) {
            BossGageBar->SetFillAmount(SetLifePer);
        }
        return;
    }
    isAnimationWait = true;
    bossGageFill = StartCoroutine(BossGageFill(SetLifePer));
}

engine::Routine BattleUI::BossGageFill(float SetLifePer) {
    float elapsed = 0.0f;
    while (elapsed < kBossGageFillSeconds) {
        if (BossGageBar) {
            BossGageBar->SetFillAmount(SetLifePer * elapsed / kBossGageFillSeconds);
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    if (BossGageBar) {
        BossGageBar->SetFillAmount(SetLifePer);
    }
    isAnimationWait = false;
}

void BattleUI::BossGageLifeSet(float SetNowLife, float SetMaxLife) {
    if (!BossGageBar) {
        return;
    }
    BossGageBar->SetFillAmount(SetMaxLife > 0.0f ? SetNowLife / SetMaxLife : 0.0f);
}

// An erase in the middle of the fill also ends the wait, so a battle start never waits on a hidden gauge.
void BattleUI::BossGage_Elase() {
    StopCoroutine(bossGageFill);
    isAnimationWait = false;
    if (BossGageBar) {
        BossGageBar->SetFillAmount(0.0f);
    }
    StockSet(0);
    if (BossGage) {
        BossGage->SetActive(false);
    }
}

}  // namespace game
