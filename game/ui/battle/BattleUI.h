// The battle HUD of the run scene: the run's money, life and shields, the boss gauge, icon pops and
// its fade in and out. Its alpha follows isViewUI a little every frame rather than jumping, so events
// can hide and show it without a flicker; the icon pops shrink in unscaled time, so they finish while
// the game is paused.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class BattleUI : public engine::Behaviour, public engine::Singleton<BattleUI> {
public:
    // Icon numbers of IconEffect.
    enum Icon : int {
        ScrapCursed = 0,
        ScrapPure = 1,
        CorePure = 2,
        Crystal0 = 3,
        Crystal1 = 4,
        CoreUnstable = 5,
        LifeIcon = 6,
    };
    static constexpr int kIconCount = 7;
    static constexpr int kMoneyLabelCount = 6;  // one per money icon, in icon order
    // Revive shields: one from the start, more from the heroine's skill tree.
    static constexpr int kReviveShieldSlots = 5;
    static constexpr float kIconSize = 32.0f;
    static constexpr float kIconPopSize = 64.0f;
    static constexpr float kIconShrinkPerSecond = 50.0f;
    static constexpr float kFadePerSecond = 4.0f;  // alpha units per unscaled second
    // The boss gauge fills in this many unscaled seconds, so it also fills while the game is paused.
    static constexpr float kBossGageFillSeconds = 0.8f;
    static constexpr int kBossGagePopSound = 16;
    static constexpr size_t kRoomyCharmCount = 26;
    static constexpr float kRoomyCharmCell = 48.0f;
    static constexpr int kRoomyCharmColumns = 13;
    static constexpr float kCrowdedCharmCell = 32.0f;
    static constexpr int kCrowdedCharmColumns = 18;

    bool isViewUI = false;
    // The boss gauge is still filling; a boss's battle start waits for it.
    bool isAnimationWait = false;
    SELKA_FIELDS(isViewUI)

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::GameObject> TestTargetButton;
    std::array<engine::Ref<engine::RectTransform>, kIconCount> IconRect;
    std::array<engine::Ref<engine::Text>, kMoneyLabelCount> MoneyText;
    engine::Ref<engine::Image> LifeBar;
    engine::Ref<engine::Text> LifeText;
    engine::Ref<engine::Text> MaxLifeText;
    // One frame and one icon per shield the heroine can hold; the revive shields have their own.
    std::vector<engine::Ref<engine::GameObject>> ShieldFrame;
    std::vector<engine::Ref<engine::GameObject>> ShieldIcon;
    std::vector<engine::Ref<engine::GameObject>> ReviveShieldFrame;
    std::vector<engine::Ref<engine::GameObject>> ReviveShieldIcon;
    // The boss gauge: its root (hidden outside boss fights), its bar and one mark per extra gauge left.
    // Marks are added as a boss needs them, so any number of extra gauges can show.
    engine::Ref<engine::GameObject> BossGage;
    engine::Ref<engine::Image> BossGageBar;
    engine::Ref<engine::GameObject> BossGageStockRow;
    std::vector<engine::Ref<engine::GameObject>> BossGageStock;
    // One icon per charm id, made once when the HUD first runs, and the grid that holds them.
    std::vector<engine::Ref<engine::GameObject>> CharmIconObjList;
    engine::Ref<engine::GridLayoutGroup> GridLayout;

    // The HUD of the run scene, built and wired; called by the scene builder.
    static BattleUI* CreateInScene();

    void IconEffect(int SetIconID);
    void MoneyReload();
    // Shows the icon of every charm the heroine holds; past 26 charms the grid's cells shrink.
    void CharmIcon_isActiveReload();
    void LifeReload();
    void ShieldReload();
    void PauseButtonPush();
    // Only an item room shows the development target button; a HUD without one ignores the call.
    void TestTargetButtonEnabled(bool SetEnabled);

    // The boss gauge: shown filling to SetLifePer with SetGageCount extra-gauge marks.
    void BossGagePop(int SetGageCount, bool SetEnabledSE, float SetLifePer);
    void StockSet(int SetGageCount);
    void BossGageLifeSet(float SetNowLife, float SetMaxLife);
    void BossGage_Elase();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FadeUpdate(float deltaTime);
    void IconShrinkUpdate(float deltaTime);
    // Going to the background in the middle of play pauses it, so the player comes back to a pause.
    void OnApplicationPause(bool paused);
    void BuildBossGage(engine::GameObject& root);
    void AddBossGageStock();
    engine::Routine BossGageFill(float SetLifePer);

    engine::Coroutine bossGageFill;
};

}  // namespace game
