// Steps that the story-run start and the boss-rush start share: the rule that a run left in the last
// story phase drops the manual seed, the resume banner, templates found by path, the charm that sends
// the companion away, and the boss-rush stage that an extra content fights.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Template.h"

namespace game::run_start {

// Both starts cover at this rate per unscaled second and uncover at it again.
inline constexpr float kCoverSpeed = 1.0f;
// The unseeded draw covers 0 to this value, both included.
inline constexpr int kMaxUnseededSeed = 999999;

// A record left in story phase 11 turns the manual seed off; the choice is not saved here.
void DropManualSeedAfterLastPhase();
// The "run resumes" banner on the top layer, without a flash.
void ShowResumeCutIn();
// The template registered at `path` or read from its content file; null, without an error line,
// when there is neither: a missing numbered room is an expected gap, not a broken file.
std::shared_ptr<const engine::Template> FindTemplate(const std::string& path);
// While the heroine holds charm 129 the companion stays away.
void HideCompanionForCharm();

// The boss of area `BossRushStageID` in form and room `BossResumeID` (0 first form in the first
// room; 1 second form there; 2 second form in the second room).
struct BossRushStage {
    int BossRushStageID = 0;
    int BossResumeID = 0;
    bool operator==(const BossRushStage&) const = default;
};
// Contents 3 to 12 fight one fixed boss; the others go on with `current`.
BossRushStage StageOfContent(int SetContentsID, BossRushStage current);

}  // namespace game::run_start
