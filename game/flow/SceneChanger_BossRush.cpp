// The boss rush and the single-boss contents: a run of boss rooms with the loadout the player set for
// it, never a manual seed, and a difficulty of its own that leaves the player's level kept aside. A
// resumed boss rush waits covered in the next-stage window; a new one uncovers on its first boss.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/RecordSaveGroup.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/RunStartSteps.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

using Marker = MapMaker::MakerType;
using run_start::kCoverSpeed;

// Contents 0 to 2 take the boss-rush difficulty in StartNewBossRushRecord; a higher content runs
// at the player's own level.
constexpr int kLastFullBossRushContent = 2;
// BossResumeID 1 puts the second form in the ordinary boss room, 2 puts it in the room's B
// variant; BossRoomPath and BossPath must agree on these two values.
constexpr int kSecondFormInFirstRoom = 1;
constexpr int kSecondFormInSecondRoom = 2;

// Boss-rush difficulty 1 to 3 and the level each sets; 0 keeps the player's.
int BossRushCausalityLv(int difficulty, int playerLevel) {
    // Each step adds two levels, so difficulty 2 gives 6. An out-of-range difficulty falls to the
    // default like 0 does.
    switch (difficulty) {
        case 1:
            return 4;
        case 2:
            return 6;
        case 3:
            return 8;
        default:
            return playerLevel;
    }
}

// The unlocks and the reset run record are one commit.
void StartNewBossRushRecord(int SetContentsID) {
    // The group lives until the function returns, so it spans the unlock save and everything the
    // reset does.
    RecordSaveGroup group;
    UnlockManager::Required().DataSave();
    MainManager::Required().Rire_InBattle = false;
    InGameDataManager& run = InGameDataManager::Required();
    GameSetting& setting = GameSetting::Required();
    run.ContinueRimit_Rire = MainManager::ContinueRimit_Rire;
    // Put aside before the level is overwritten below; the other way round the player's level
    // would be lost. With level 3 and difficulty 2, CausalityFixedLv becomes 3 and CausalityLv 6.
    setting.CausalityFixedLv = setting.CausalityLv;
    if (SetContentsID <= kLastFullBossRushContent) {
        setting.CausalityLv = BossRushCausalityLv(setting.BR_Difficulty, setting.CausalityLv);
    }
    run.BR_UseGunID_Red = 0;
    run.BR_UseGunID_Blue = 0;
    run.DataReset();
    // Stage and seed are written after DataReset, so whatever the reset puts there cannot replace
    // them.
    run.BossRushStageID = 0;
    run.BaseSeed = engine::Random::Global().Range(0, run_start::kMaxUnseededSeed + 1);
    setting.BR_Rire_ExtraLifeCount = 0;
    setting.BR_Rire_LifePer = 0.0f;
}

// Reads the maxima as they stand at the call, so the loadout must be in place first. Without a
// heroine, life and shields keep their values and just the clock is reset.
void FillLifeAndShieldsForNewRush() {
    InGameDataManager& run = InGameDataManager::Required();
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        run.Life = heroine->GetMaxLife();
        run.ShieldCount = heroine->GetMaxShield();
    }
    run.BR_TimeCount = 0.0f;
}

// Turns the content and the current pair of ids into the pair the path builders read, so it must
// run before BossRushMap_SetUp. On a resume it must also follow DataLoad, which would otherwise
// bring the saved ids back over its result.
void ApplyStageOfContent(int SetContentsID) {
    InGameDataManager& run = InGameDataManager::Required();
    const run_start::BossRushStage stage =
        run_start::StageOfContent(SetContentsID, {run.BossRushStageID, run.BossResumeID});
    run.BossRushStageID = stage.BossRushStageID;
    run.BossResumeID = stage.BossResumeID;
}

void SaveAfterBossRoom(int SetContentsID) {
    InGameDataManager& run = InGameDataManager::Required();
    // Set ahead of the save below, so that the written run already carries it.
    run.isResumeDataActive = MainManager::GetIsResumeActiveExtraContents(SetContentsID);
    {
        // The braces end the group, and with it the joint save of settings and run, before
        // resources are unloaded.
        RecordSaveGroup group;
        GameSetting::Required().DataSave();
        run.DataSave(false);
    }
    MainManager::Resources_Unload();
}

// Clears the flip on the first renderer; with no heroine, an empty list or a null entry it does
// nothing.
void FaceHeroineRight() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine && !heroine->Ren.empty() && heroine->Ren[0]) {
        heroine->Ren[0]->flipX = false;
    }
}

void HideTestTargetAndReloadShields() {
    if (BattleUI* hud = BattleUI::Instance.get()) {
        if (hud->TestTargetButton) {
            hud->TestTargetButton->SetActive(false);
        }
        hud->ShieldReload();
    }
}

std::string BossRoomPath(const InGameDataManager& run) {
    // Stage 3 with BossResumeID 2 gives "Map/Area_3/Boss/Map_Boss_0B"; with 0 or 1 it gives
    // "Map/Area_3/Boss/Map_Boss_0".
    const char* room = run.BossResumeID == kSecondFormInSecondRoom ? "/Boss/Map_Boss_0B" : "/Boss/Map_Boss_0";
    return "Map/Area_" + std::to_string(run.BossRushStageID) + room;
}

std::string BossPath(const InGameDataManager& run) {
    // Both second-form ids choose the same boss: on stage 3 they give "Enemy/Boss/Boss_Area3_B",
    // and 0 gives "Enemy/Boss/Boss_Area3".
    const bool isSecondForm =
        run.BossResumeID == kSecondFormInFirstRoom || run.BossResumeID == kSecondFormInSecondRoom;
    return "Enemy/Boss/Boss_Area" + std::to_string(run.BossRushStageID) + (isSecondForm ? "_B" : "");
}

// False, logged, when the room is missing.
bool BuildBossRoom() {
    const std::string path = BossRoomPath(InGameDataManager::Required());
    std::shared_ptr<const engine::Template> room = run_start::FindTemplate(path);
    if (!room) {
        engine::Log::Error("SceneChanger: no boss room " + path);
        return false;
    }
    MapManager& holder = MapManager::Required();
    holder.InstantMap = engine::Instantiate(*room, holder.MapRoot.get());
    return true;
}

// A game left from here comes back as a run waiting for its continue; the boss opens its own scene.
void PopBoss(const std::vector<engine::Vector2>& enemySpawns) {
    GameSetting& setting = GameSetting::Required();
    // Saved before the boss is created, so there is no moment in the fight at which the file lacks
    // the flag.
    setting.isContinueWaiting = true;
    setting.DataSave();
    const std::string path = BossPath(InGameDataManager::Required());
    std::shared_ptr<const engine::Template> boss = run_start::FindTemplate(path);
    if (!boss || enemySpawns.empty()) {
        engine::Log::Error("SceneChanger: no boss " + path + " or no enemy marker for it");
    } else {
        // One boss per room: the first marker is its place and further markers are ignored.
        const engine::Vector2 point = enemySpawns.front();
        engine::Instantiate(*boss, {point.x, point.y, 0.0f}, 0.0f, MapManager::Required().EnemyObjRoot.get());
    }
    // BossRushNextStage has no FadeOff of its own and relies on this one. It also runs when the
    // boss could not be created, so the screen does not stay covered.
    ScreenEffectManager::Required().FadeOff(kCoverSpeed);
}

// The gun of `list[ids[slot]]` under the holder, as the heroine's gun of that colour; a selection the
// lists do not hold is refused with a log line and keeps the holder empty.
void EquipBossRushGun(PlayerBase& heroine, size_t colour, const std::vector<engine::Template>& list,
                      const std::vector<int>& ids, int slot) {
    // The lookup has two steps, and both are bounds-checked. With ids {5, 9}, slot 1 means gun 9,
    // which needs a list of at least ten; an unknown slot becomes -1 and fails the same test as a
    // bad gun id.
    const bool isSlotKnown = slot >= 0 && slot < static_cast<int>(ids.size());
    const int gun = isSlotKnown ? ids[static_cast<size_t>(slot)] : -1;
    if (gun < 0 || gun >= static_cast<int>(list.size()) || !heroine.GunHolder[colour]) {
        engine::Log::Error("SceneChanger: no boss-rush gun for slot " + std::to_string(slot));
        return;
    }
    engine::GameObject* created =
        engine::Instantiate(list[static_cast<size_t>(gun)], heroine.GunHolder[colour].get());
    // Taken from the new object itself, because a gun destroyed in this frame is still a child of
    // the holder and a search there could find it first.
    heroine.GunsStatus[colour] = created->GetComponent<GunsStatus>();
}

}  // namespace

void SceneChanger::BossRushStart(int SetContentsID, bool isResume) {
    // The result is dropped: a refused start is not queued, and callers can ask
    // isSequenceRunning() beforehand.
    StartSequence(SceneChange_BossRush(SetContentsID, isResume), "BossRushStart");
}

void SceneChanger::BossRush_NextStage() {
    StartSequence(BossRushNextStage(), "BossRush_NextStage");
}

void SceneChanger::BossRushItem_SetUp() {
    GunChangeReload();
    InGameDataManager& run = InGameDataManager::Required();
    const GameSetting& setting = GameSetting::Required();
    // Appends rather than replaces, so it counts on the freshly reset record of a new rush. Charms
    // {3, 8} added twice would stand as {3, 8, 3, 8}, which is why the next stage calls
    // GunChangeReload alone.
    run.ItemMods.insert(run.ItemMods.end(), setting.BR_Charm.begin(), setting.BR_Charm.end());
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->CharmListReload();
    }
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        // Emptied first, so that chips from an earlier setup do not add up with the chosen ones.
        companion->ResetChip();
        for (int chip : setting.BR_Chip) {
            companion->AddChip(chip);
        }
    }
}

void SceneChanger::GunChangeReload() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return;
    }
    // Every child of both holders goes, whatever slot it came from; the new guns are then created
    // beside the old ones, which last until the end of the frame.
    for (const engine::Ref<engine::GameObject>& holder : heroine->GunHolder) {
        if (holder) {
            for (engine::GameObject* gun : holder->children()) {
                engine::Destroy(gun);
            }
        }
    }
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    const GameSetting& setting = GameSetting::Required();
    const InGameDataManager& run = InGameDataManager::Required();
    // Index 0 is the red holder and 1 the blue. The slot comes from the run and the gun ids from
    // the settings.
    EquipBossRushGun(*heroine, 0, catalogue.ObjList_RedGun, setting.BR_GunID_Red, run.BR_UseGunID_Red);
    EquipBossRushGun(*heroine, 1, catalogue.ObjList_BlueGun, setting.BR_GunID_Blue, run.BR_UseGunID_Blue);
}

engine::Routine SceneChanger::SceneChange_BossRush(int SetContentsID, bool isResume) {
    run_start::DropManualSeedAfterLastPhase();
    // OpenPendingResult picks the result window by this mode, so a resumed rush sets it as well.
    InGameDataManager::Required().gamemode = InGameDataManager::GameMode::BossRush;
    if (isResume) {
        run_start::ShowResumeCutIn();
    } else {
        StartNewBossRushRecord(SetContentsID);
    }
    MainManager::Required().isPlayerControllEnabled = false;
    co_await CoveredSceneLoad(kMainScene, kCoverSpeed);
    // The companion is waited for too, since BossRushItem_SetUp hands her the chips.
    co_await WaitForRunScene(true);
    MapWindowLock();
    if (isResume) {
        InGameDataManager::Required().DataLoad();
    } else {
        BossRushItem_SetUp();
        InGameDataManager::Required().ZorizaLvSetUp();
        // Lets the replaced guns leave their holders before the maximum life and shields are read.
        co_await engine::WaitFrames(1);
        FillLifeAndShieldsForNewRush();
    }
    ApplyStageOfContent(SetContentsID);
    // A resumed rush gets its room without a boss; the boss appears once the next stage is
    // started.
    co_await BossRushMap_SetUp(!isResume);
    SaveAfterBossRoom(SetContentsID);
    FaceHeroineRight();
    if (isResume) {
        if (BossRush_NextStageWindow* window = MainUI_Root::Required().bossrush_nextstagewindow_p()) {
            window->gameObject().SetActive(true);
        }
        HideTestTargetAndReloadShields();
        // Leaves ahead of FadeOff. PopBoss was skipped as well, so no step of this branch uncovers
        // the screen.
        co_return;
    }
    ScreenEffectManager::Required().FadeOff(kCoverSpeed);
    co_await engine::WaitForSecondsRealtime(1.0f);
    HideTestTargetAndReloadShields();
}

engine::Routine SceneChanger::BossRushMap_SetUp(bool isBossPop) {
    co_await ClearRoom();
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->LightChange(0);
        heroine->CharmStatusReset();
    }
    BGMPool::Required().PreLoadAudio_Reset();
    // Without a room there are no markers to read, so placing the heroine and the boss is skipped;
    // the caller still carries on with its own steps.
    if (!BuildBossRoom()) {
        co_return;
    }
    // The new room gets a frame to come up before its start point and enemy markers are looked
    // for.
    co_await engine::WaitFrames(1);
    PlaceHeroineAtStartPoint();
    const std::vector<engine::Vector2> enemySpawns = MarkerPositions(Marker::EnemySpawn_S);
    if (isBossPop) {
        PopBoss(enemySpawns);
    } else {
        MainManager::Required().isPlayerControllEnabled = false;
    }
    FaceHeroineRight();
    run_start::HideCompanionForCharm();
}

engine::Routine SceneChanger::BossRushNextStage() {
    // Rebuilds the guns from the slots selected now, so a choice made between two stages takes
    // effect here.
    GunChangeReload();
    co_await engine::WaitFrames(1);
    co_await BossRushMap_SetUp(true);
    if (BattleUI* hud = BattleUI::Instance.get()) {
        if (hud->TestTargetButton) {
            hud->TestTargetButton->SetActive(false);
        }
    }
}

}  // namespace game
