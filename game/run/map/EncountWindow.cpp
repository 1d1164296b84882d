// Everything here runs on unscaled time, since the window holds the time scale at 0 until Fight. The
// markers wait only while the window is open: a Fight pressed before they appear skips them rather
// than letting them pop up over the closing window.
#include "game/run/map/EncountWindow.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MapManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AreaElementDetail.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/LockMaker.h"
#include "game/ui/battle/OverWorldPoint.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr const char* kEnemyTag = "Enemy";
constexpr float kMarkerTurn = 45.0f;  // degrees about z
// The opening strike: a share of the first enemy's current life, with a small white burst.
constexpr int kOpeningStrikeCharm = 143;
constexpr int kOpeningStrikeMod = 170;
constexpr float kStrikeBurstSize = 0.32f;
constexpr int kStrikeBurstType = 0;
constexpr int kStrikeSound = 4;
constexpr int kHiddenElementDifficulty = 1;  // at this difficulty and below rooms have no element

// The mod is rounded down to a whole number, so 12.7 strikes for 12. The burst and the sound are
// each skipped when their manager is absent, without affecting the damage.
void OpeningStrike(EnemyBase& enemy) {
    enemy.OnTrueDamagePer(engine::Mathf::FloorToInt(SelkaItemStatus::SelkaMods[kOpeningStrikeMod]));
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(enemy.BodyPosition(), 1, kStrikeBurstSize,
                                                      kStrikeBurstType, engine::Color::White());
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kStrikeSound, 0.0f, 1.0f);
    }
}

// Only the first enemy the search returns is struck, and before it is set active; every enemy
// found is then woken, struck or not. The search order alone decides which one is first.
void WakeEnemies() {
    const bool strikes = PlayerBase::HeldByHeroine(kOpeningStrikeCharm);
    const std::vector<EnemyBase*> enemies = engine::FindObjectsOfType<EnemyBase>();
    for (size_t index = 0; index < enemies.size(); ++index) {
        if (index == 0 && strikes) {
            OpeningStrike(*enemies[index]);
        }
        enemies[index]->OnActive = true;
    }
}

std::string AreaElementSprite(int element) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().AreaElementIcon, element);
}

void ShowAreaElement(engine::Image* image) {
    if (!image) {
        return;
    }
    const int element = gun_terms::CurrentAreaElement();
    // A negative element means the room has none: the image is hidden and its sprite left alone.
    // With an element, difficulty 1 hides the image and 2 shows it.
    const bool shown = element >= 0 && GameSetting::Required().CausalityLv > kHiddenElementDifficulty;
    if (element >= 0) {
        image->sprite = AreaElementSprite(element);
    }
    image->gameObject().SetActive(shown);
}

}  // namespace

// Each manager is checked on its own, so a missing one skips its own step and not the others.
void OpenRoomEncounter() {
    engine::Time::SetTimeScale(0.0f);
    if (MapManager::Instance) {
        MapManager::Instance->isEnemyDestroyWait = true;
    }
    if (BattleUI::Instance) {
        BattleUI::Instance->isViewUI = true;
    }
    // The window stops time and control itself as it shows.
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->EncountWindowOpen();
    }
}

// The same window is shown again for later rooms, so all its state is reset here. If isMakerPop
// stayed true from the last room, Update would return before the countdown and no enemy would be
// marked.
void EncountWindow::OnEnable() {
    if (uiPool) {
        uiPool->AllPooling();
    }
    StopPlay();
    isOpen = true;
    isMakerPop = false;
    DelayTimeCount = DelayTime;
    SetWindowInteractive(canvasgroup.get(), true);
    ShowAreaElement(MapElementImage.get());
    if (MainAnim) {
        MainAnim->Play(kWindowOpenState, 0.0f);
    }
}

void EncountWindow::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    float turn = kFrameTurnSpeed * dt;
    // The sign flips after each slot, even an empty one, so a missing frame does not change its
    // neighbours' direction. At 50 degrees per second a frame of 0.02 s gives turns of +1, -1, +1
    // degrees.
    for (const engine::Ref<engine::RectTransform>& frame : BG_Frame_Rect) {
        if (engine::RectTransform* rect = frame.get()) {
            rect->transform().SetLocalRotation(rect->transform().localRotation() + turn);
        }
        turn = -turn;
    }
    // The frames above go on turning after the markers are out and while the window closes; only
    // the countdown stops here.
    if (isMakerPop || !isOpen) {
        return;
    }
    DelayTimeCount -= dt;
    if (DelayTimeCount <= 0.0f) {
        MakerOn();
    }
}

void EncountWindow::MakerOn() {
    // Set before the checks, so that a window without a pool or template tries once and not on
    // every frame.
    isMakerPop = true;
    if (!uiPool || uiPool->PrePoolObj.empty()) {
        return;
    }
    // Markers go by the tag, while WakeEnemies goes by the EnemyBase component, so an enemy needs
    // both to be marked and woken.
    for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag(kEnemyTag)) {
        const engine::Vector3 at = enemy->transform().position();
        engine::GameObject* marker = uiPool->GetGameObject(uiPool->PrePoolObj[0], {at.x, at.y}, kMarkerTurn);
        if (!marker) {
            continue;
        }
        // The pool was given the plain world point; this call puts the marker's rect where that
        // point belongs.
        PlaceOverWorldPoint(engine::RectTransform::Of(*marker), {at.x, at.y});
        if (LockMaker* lock = marker->GetComponent<LockMaker>()) {
            lock->LockTarget = enemy;
        }
    }
}

void EncountWindow::FightButtonPush() {
    // A press while the window is not open must do nothing, since a second run would strike the
    // first enemy again.
    if (!isOpen) {
        return;
    }
    if (PlayerBase::Instance) {
        PlayerBase::Instance->BattleStartAfterTime = 0.0f;
    }
    if (MapManager::Instance) {
        // Set here too, so that Fight does not depend on OpenRoomEncounter having run.
        MapManager::Instance->isEnemyDestroyWait = true;
    }
    WakeEnemies();
    if (uiPool) {
        uiPool->AllPooling();
    }
    CloseWindowSteps({isOpen, canvasgroup.get(), MainAnim.get()});
    // Play resumes last, once the enemies are awake and the markers are back in the pool.
    ResumePlay();
}

void EncountWindow::PauseButtonPush() {
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        // The mode is set first, so that it is in place when the pause window opens. This window
        // stays open meanwhile.
        hub->pausewindowmode = MainUI_Root::PauseWindowMode::Encount;
        hub->PauseWindow_Open();
    }
}

void EncountWindow::AreaElementIconPush() {
    const int element = gun_terms::CurrentAreaElement();
    if (element < 0) {
        return;
    }
    OpenAreaElementDetail(AreaElementSprite(element), element);
}

// Silent: it closes under the game-over sequence, not at the player's touch.
void EncountWindow::WindowClose() {
    if (!isOpen) {
        return;
    }
    if (uiPool) {
        uiPool->AllPooling();
    }
    // Clearing this also ends the countdown in Update, so markers still waiting do not appear over
    // the closing window.
    isOpen = false;
    SetWindowInteractive(canvasgroup.get(), false);
    if (MainAnim) {
        MainAnim->Play(kWindowCloseState, 0.0f);
    }
}

}  // namespace game
