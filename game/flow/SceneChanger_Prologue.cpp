// The prologue: up to ten tutorial steps in the run scene without scene loads, each from a reset
// fixed-seed run so that its room, start point and rolls repeat, and the time warp that ends it.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/RecordSaveGroup.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/FirstLoader.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/SingletonMap.h"

namespace game {

namespace {

constexpr int kPrologueDone = 999;
constexpr int kFirstScenarioID = 209;  // step value m opens scene m + 209
// Step values m from which the music is Emergency instead of Distance (m - 1 above 4).
constexpr int kEmergencyFromStep = 6;
constexpr float kStepUncoverWaitSeconds = 1.0f;  // unscaled

// What the steps so far hand out, tested in this order for the step value m: a charm or a pair of guns.
constexpr int kNoItem = -1;
struct PrologueItem {
    int fromStep;
    int charmID;
    int redGun;
    int blueGun;
};
constexpr std::array<PrologueItem, 5> kPrologueItems = {{
    {4, 3, kNoItem, kNoItem},
    {5, kNoItem, 11, 3},
    {7, 36, kNoItem, kNoItem},
    {8, 8, kNoItem, kNoItem},
    {9, kNoItem, 8, 17},
}};

// Time warp: the map variants it shows, its sounds (id, pitch) and its waits in scaled seconds.
constexpr size_t kWarpGateVariant = 2;
constexpr std::array<size_t, 2> kWarpedVariants = {0, 1};
constexpr float kWarpMusicFadeRate = 1.0f;
constexpr int kWarpSound = 6;
constexpr float kWarpSoundPitch = 1.2f;
constexpr int kWarpSecondSound = 36;
constexpr float kWarpGateSeconds = 1.5f;
constexpr float kWarpEffectSeconds = 5.0f;
constexpr float kWarpCoverSpeed = 0.2f;
constexpr float kWarpAfterCoverSeconds = 3.0f;

void ShowMapVariant(size_t entry) {
    SingletonMap* variants = SingletonMap::Instance.get();
    if (!variants || entry >= variants->Obj.size() || !variants->Obj[entry]) {
        engine::Log::Warning("TimeWarp: no map variant " + std::to_string(entry));
        return;
    }
    variants->Obj[entry]->SetActive(true);
}

void HideCompanion() {
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        companion->gameObject().SetActive(false);
    }
}

void ResetToTutorialRun() {
    InGameDataManager& run = InGameDataManager::Required();
    run.DataReset();
    run.BaseSeed = 0;
    run.randomtype = ItemManager::RandomType::FixSeed;
    run.ZorizaChipList.clear();
}

void StartStepMusic(int step) {
    const bool emergency = step >= kEmergencyFromStep;
    BGMPool::Required().BGMStart(emergency ? "12_Emergency_MainLoop" : "06_Distance_MainLoop", 0, false, 0.0f,
                                 emergency ? "12_Emergency_Intro" : "06_Distance_Intro", true,
                                 EnemyBase::BossType::None);
}

// Destroys what a holder carries and puts a new gun from `guns`[id] under it; null when the catalogue
// lacks the id.
engine::GameObject* ReplaceGun(engine::GameObject* holder, const std::vector<engine::Template>& guns,
                               int id) {
    if (!holder) {
        return nullptr;
    }
    for (engine::GameObject* child : holder->children()) {
        engine::Destroy(child);
    }
    if (id < 0 || static_cast<size_t>(id) >= guns.size()) {
        engine::Log::Error("GetTutorialWeapon: the catalogue has no gun " + std::to_string(id));
        return nullptr;
    }
    return engine::Instantiate(guns[static_cast<size_t>(id)], holder);
}

// The finished prologue and what it unlocked reach the file in one commit.
void SaveFinishedPrologue() {
    RecordSaveGroup group;
    UnlockManager::Required().DataSave();
    GameSetting::Required().DataSave();
}

}  // namespace

void SceneChanger::PrologueLoadStart() {
    if (!FirstLoader::isFirstLoadOut ||
        GameSetting::Required().PrologueFrag > FirstLoader::kLastPrologueStep) {
        return;
    }
    StartSequence(PrologueLoading(), "PrologueLoadStart");
}

engine::Routine SceneChanger::PrologueLoading() {
    ResetToTutorialRun();
    MainManager::Required().isPlayerControllEnabled = false;
    ScreenEffectManager::Required().FadeOn(1.0f, 0, true);
    co_await WaitForRunScene(false);
    InGameDataManager& run = InGameDataManager::Required();
    run.DataLoad();
    run.NewGameSetUp();
    HideCompanion();
    co_await InstantiateFirstMap();
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->AnimReset();
        heroine->isMoving = false;
    }
    MainManager::Resources_Unload();
    ScreenEffectManager::Required().FadeOff(1.0f);
    HideCompanion();
    co_await engine::WaitForSecondsRealtime(kStepUncoverWaitSeconds);
    GetPrologueItem();
    const int step = GameSetting::Required().PrologueFrag;
    StartStepMusic(step);
    MainUI_Root::Required().ScenarioWindowOpen(step + kFirstScenarioID, false, true);
}

void SceneChanger::GetPrologueItem() {
    const int step = GameSetting::Required().PrologueFrag;
    for (const PrologueItem& item : kPrologueItems) {
        if (step < item.fromStep) {
            continue;
        }
        if (item.charmID != kNoItem) {
            InGameDataManager::Required().ItemMods.push_back(item.charmID);
        } else {
            GetTutorialWeapon(item.redGun, item.blueGun);
        }
    }
}

void SceneChanger::GetTutorialWeapon(int SetRedGun, int SetBlueGun) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return;
    }
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    engine::GameObject* blue = ReplaceGun(heroine->GunHolder[1].get(), catalogue.ObjList_BlueGun, SetBlueGun);
    engine::GameObject* red = ReplaceGun(heroine->GunHolder[0].get(), catalogue.ObjList_RedGun, SetRedGun);
    heroine->GunStatus_Reload();
    // The old guns are still first children until the end of the frame, so the slots name the new ones.
    heroine->GunsStatus[0] = red ? red->GetComponent<::game::GunsStatus>() : nullptr;
    heroine->GunsStatus[1] = blue ? blue->GetComponent<::game::GunsStatus>() : nullptr;
}

void SceneChanger::TimeWarpToMainScene() {
    StartSequence(TimeWarp(), "TimeWarpToMainScene");
}

engine::Routine SceneChanger::TimeWarp() {
    BGMPool::Required().AllBGMEnd(true, kWarpMusicFadeRate);
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine && !heroine->Ren.empty() && heroine->Ren[0]) {
        heroine->Ren[0]->gameObject().SetActive(false);
    }
    ShowMapVariant(kWarpGateVariant);
    co_await engine::WaitForSeconds(kWarpGateSeconds);
    for (size_t entry : kWarpedVariants) {
        ShowMapVariant(entry);
    }
    if (MainScene_Camera* camera = MainScene_Camera::Instance.get()) {
        camera->TimeWarpEffect_Active();
    }
    SoundPool::Required().PlaySoundID(kWarpSound, 0.0f, kWarpSoundPitch);
    SoundPool::Required().PlaySoundID(kWarpSecondSound, 0.0f, 1.0f);
    co_await engine::WaitForSeconds(kWarpEffectSeconds);
    ScreenEffectManager::Required().FadeOn(kWarpCoverSpeed, ScreenEffectManager::kRandomPattern, false);
    while (ScreenEffectManager::Required().FadeParam < SceneChanger::kCoveredFadeParam) {
        co_await engine::NextFrame();
    }
    if (MainScene_Camera* camera = MainScene_Camera::Instance.get()) {
        camera->TimeWarpEffect_End();
    }
    co_await engine::WaitForSeconds(kWarpAfterCoverSeconds);
    GameSetting::Required().PrologueFrag = kPrologueDone;
    SaveFinishedPrologue();
    // The return runs inside this sequence: started as a sequence of its own it would be refused.
    co_await ReturnToTitle();
}

}  // namespace game
