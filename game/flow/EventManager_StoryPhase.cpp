// The story phase of a new run. Within a tube count the rules are tried in order; the phases that a
// hidden seed opens are reached through the seed box's time axes only.
#include <vector>

#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/EventManager.h"

namespace game {

namespace {

constexpr int kNoStory = 0;

// What the phase rules read: story flags, seed and difficulty. Flags and settings are references
// into the live records, while the difficulty is a copy taken at construction.
class PhaseInputs {
public:
    PhaseInputs() : progress(GameSetting::Required()), flags(UnlockManager::Required().StoryFragList) {}

    // A flag outside the list counts as not set, so a short or empty list reads as a story not yet
    // begun. Any value other than 1 is also not set.
    bool Set(int flag) const {
        return flag >= 0 && flag < static_cast<int>(flags.size()) && flags[static_cast<size_t>(flag)] == 1;
    }
    bool Clear(int flag) const { return !Set(flag); }
    // Holds only for a manually entered seed equal to the given entry; an entry past the end of
    // the list never matches. Entries must not be negative, since only the upper end is tested.
    bool HiddenSeed(int entry) const {
        const std::vector<int>& seeds = progress.EventSeedList;
        return progress.isManualSeed && entry < static_cast<int>(seeds.size()) &&
               progress.ManualSeed == seeds[static_cast<size_t>(entry)];
    }
    int Difficulty() const { return difficulty; }
    // Writes the setting itself. Difficulty() keeps returning the copy from construction, so the
    // rules return right after this call.
    void FixDifficulty(int level) { progress.CausalityLv = level; }

private:
    GameSetting& progress;
    const std::vector<int>& flags;
    // Initialised through progress, which must therefore stay declared above it.
    int difficulty = progress.CausalityLv;
};

// Phase 5 is tried first and needs only flag 4 set. With flags 1 and 2 set and the rest clear, the
// first four tests fail and 3 is returned; with 1 to 3 set, only the hidden seed leads on, to 4.
int ThreeTubes(const PhaseInputs& in) {
    if (in.Clear(5) && in.Set(4)) {
        return 5;
    }
    if (in.Clear(4) && in.HiddenSeed(0) && in.Set(3)) {
        return 4;
    }
    if (in.Clear(1)) {
        return 1;
    }
    if (in.Clear(2) && in.Set(1)) {
        return 2;
    }
    return in.Clear(3) && in.Set(2) ? 3 : kNoStory;
}

// Flag 5, from the three-tube phases, opens 6; flag 6 and the seed open 7, and flag 7 opens 8
// without a seed.
int FourTubes(const PhaseInputs& in) {
    if (in.Set(7) && in.Clear(8)) {
        return 8;
    }
    if (in.Set(5) && in.Clear(6)) {
        return 6;
    }
    if (in.HiddenSeed(1) && in.Set(6)) {
        return in.Clear(7) ? 7 : kNoStory;
    }
    return kNoStory;
}

int FiveTubes(PhaseInputs& in) {
    // Flag 10 leads to 11 at any difficulty, and the run is moved to level 4 for it.
    if (in.Set(10) && in.Clear(11)) {
        in.FixDifficulty(4);
        return 11;
    }
    // At level 4, phase 11 does not need flag 10. Once 11 and 12 are both set, control falls
    // through to the rules below.
    if (in.Difficulty() == 4) {
        if (in.Clear(11)) {
            return 11;
        }
        if (in.Clear(12)) {
            return 12;
        }
    }
    if (in.HiddenSeed(2) && in.Set(9) && in.Clear(10)) {
        return 10;
    }
    return in.Clear(9) ? 9 : kNoStory;
}

int SixTubes(PhaseInputs& in) {
    // Stands before the switch so that phase 15 follows 14 at any chosen difficulty, moving the
    // run to level 5.
    if (in.Set(14) && in.Clear(15)) {
        in.FixDifficulty(5);
        return 15;
    }
    switch (in.Difficulty()) {
        case 6:
            return in.Set(15) && in.Clear(16) ? 16 : kNoStory;
        case 5:
            return in.Clear(15) ? 15 : kNoStory;
        case 4:
            if (in.Clear(13)) {
                return 13;
            }
            return in.Clear(14) && in.HiddenSeed(3) ? 14 : kNoStory;
        default:
            return kNoStory;
    }
}

// Level 6 gives 17, then 18 behind the seed; 19 needs flag 18 and level 7 already chosen, as
// nothing here changes the difficulty.
int SevenTubes(const PhaseInputs& in) {
    switch (in.Difficulty()) {
        case 7:
            return in.Set(18) && in.Clear(19) ? 19 : kNoStory;
        case 6:
            if (in.Clear(17)) {
                return 17;
            }
            return in.Clear(18) && in.HiddenSeed(4) ? 18 : kNoStory;
        default:
            return kNoStory;
    }
}

// Level 7 gives 20 first and then 21 behind the seed. Flag 21 opens 22 at level 8, whose own flag
// is not tested.
int EightTubes(const PhaseInputs& in) {
    switch (in.Difficulty()) {
        // The last phase repeats on every later run.
        case 8:
            return in.Set(21) ? 22 : kNoStory;
        case 7:
            if (in.Clear(20)) {
                return 20;
            }
            return in.Clear(21) && in.HiddenSeed(5) ? 21 : kNoStory;
        default:
            return kNoStory;
    }
}

}  // namespace

// Not a pure query: with 5 or 6 tubes it may write CausalityLv, so read the difficulty after this
// call, not before. Story flags are only read. Tube counts outside 3 to 8 give 0.
int EventManager::GetMainStoryPhaseID() {
    PhaseInputs inputs;
    switch (InGameDataManager::Required().StartTubeCount) {
        case 3:
            return ThreeTubes(inputs);
        case 4:
            return FourTubes(inputs);
        case 5:
            return FiveTubes(inputs);
        case 6:
            return SixTubes(inputs);
        case 7:
            return SevenTubes(inputs);
        case 8:
            return EightTubes(inputs);
        default:
            return kNoStory;
    }
}

}  // namespace game
