/*
 * The steps keep no state between calls: they read the run's record, the settings and the player
 * singletons at the moment they are called, then change one of those or hand back a value.
 * FindTemplate and StageOfContent only return a result. HideCompanionForCharm is the one that
 * accepts missing singletons; the others that use one go through Required().
 */
#include "game/flow/RunStartSteps.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game::run_start {

namespace {

constexpr int kLastStoryPhase = 11;
constexpr int kResumeCutInText = 141;
constexpr int kCompanionHidingCharm = 129;
constexpr int kFirstSingleBossContent = 3;
constexpr int kLastSingleBossContent = 12;

}  // namespace

void DropManualSeedAfterLastPhase() {
    if (InGameDataManager::Required().StoryFragID == kLastStoryPhase) {
        GameSetting::Required().isManualSeed = false;
    }
}

void ShowResumeCutIn() {
    MainUI_Root::Required().CutInTextOpen(
        ExcelSheetManager::Required().LanguageTextSearch(kResumeCutInText, false), true, false);
}

std::shared_ptr<const engine::Template> FindTemplate(const std::string& path) {
    if (std::shared_ptr<const engine::Template> registered =
            engine::Resources::Load<engine::Template>(path)) {
        return registered;
    }
    // The text asset is looked up before LoadTemplate is called, so a path without a file gives
    // null quietly instead of reaching the loader.
    if (!engine::Resources::Load<engine::TextAsset>(path)) {
        return nullptr;
    }
    return engine::LoadTemplate(path);
}

void HideCompanionForCharm() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    ZorizaBase* companion = ZorizaBase::Instance.get();
    // Does nothing unless both exist, and only ever switches the companion off; losing the charm
    // does not bring it back here.
    if (heroine && companion && heroine->HasCharm(kCompanionHidingCharm)) {
        companion->gameObject().SetActive(false);
    }
}

BossRushStage StageOfContent(int SetContentsID, BossRushStage current) {
    if (SetContentsID < kFirstSingleBossContent || SetContentsID > kLastSingleBossContent) {
        return current;
    }
    // Contents 3 to 9 map straight to areas 0 to 6 in the first form, so 9 gives {6, 0}. Content
    // 10 is the second form of that same area, which shifts 11 and 12 off the pattern: both belong
    // to area 7.
    switch (SetContentsID) {
        case 10:
            return {6, 1};
        case 11:
            return {7, 0};
        case 12:
            return {7, 2};
        default:
            return {SetContentsID - kFirstSingleBossContent, 0};
    }
}

}  // namespace game::run_start
