// The mini pop-up: one line per text up to its three lines, icons where a sprite is given, taps in its
// first half second of showing time ignored, an optional pause, and a close that hides it at the end
// of its animation unless a new message came meanwhile.
#include "game/ui/hub/MiniPopUp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/sdl/UiLayout.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/MainManager.h"
#include "tests/game/ui/hub/HubFixture.h"
#include "tests/game/ui/hub/LabelFit.h"

namespace game {
namespace {

// Drives the pop-up through the hub's two open calls and then reads the pop-up's own lines, icons,
// clock and flags. Most showings are ended by moving TimeElapsed past the tap guard, calling
// PopUpClose and running 30 frames. A test that opens a further message on a fresh pop-up asserts
// it hidden first, because a message that arrives while one shows is dropped.
class MiniPopUpTest : public HubFixture {
protected:
    // Asks the hub on each call, so the first use in a test builds the window and later uses get
    // that same one.
    MiniPopUp& popup() { return *hub().minipopup_p(); }
    // Reads the state in the hierarchy, so every line counts as off while the pop-up itself is
    // hidden. Call it only while a message shows.
    std::vector<bool> FramesShown() {
        std::vector<bool> shown;
        for (const auto& frame : popup().PopFrame) {
            shown.push_back(frame->activeInHierarchy());
        }
        return shown;
    }
    // Reads each icon's own flag, not its parents', so an icon left on under a hidden line would
    // be noticed.
    std::vector<bool> IconsShown() {
        std::vector<bool> shown;
        for (const auto& icon : popup().IconImage) {
            shown.push_back(icon->gameObject().activeSelf());
        }
        return shown;
    }
    // Past the early-tap guard.
    void ShowLongEnough() { popup().TimeElapsed = MiniPopUp::kEarlyTapSeconds + 0.1f; }
    bool Hidden() { return !popup().gameObject().activeSelf(); }
};

TEST_F(MiniPopUpTest, ItsLinesFollowTheTextsAndSpritesUpToTheLinesItHas) {
    // The expected vectors below are written for six lines and would all have to change with the
    // template.
    ASSERT_EQ(popup().lineCount(), 6u);
    struct Case {
        std::vector<std::string> texts;
        std::vector<std::string> sprites;
        std::vector<bool> frames;
        std::vector<bool> icons;
        size_t warnings;
    };
    const std::vector<bool> none(6, false);
    // Seven texts on six lines show the first six and cost one log line in total, not one per
    // missing part. Three texts with two sprites show all three lines, the third without an icon,
    // again for one log line. Empty strings are ordinary input and log nothing.
    const Case cases[] = {
        {{"a", "", "c"},
         {"s0", "", "s2"},
         {true, false, true, false, false, false},
         {true, false, true, false, false, false},
         0},
        {{"a", "b", "c", "d", "e", "f"}, {"", "", "", "", "", ""}, std::vector<bool>(6, true), none, 0},
        {{"a", "b", "c", "d", "e", "f", "g"},
         {"", "", "", "", "", "", "s6"},
         std::vector<bool>(6, true),
         none,
         1},
        {{"a", "b", "c"},
         {"s0", "s1"},
         {true, true, true, false, false, false},
         {true, true, false, false, false, false},
         1},
        {{}, {}, none, none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.size());
        // Without this the count would include the lines of earlier cases.
        logLines.clear();
        hub().MiniPopOpen_List(c.texts, c.sprites, false, true);
        EXPECT_EQ(FramesShown(), c.frames);
        EXPECT_EQ(IconsShown(), c.icons);
        EXPECT_EQ(logLines.size(), c.warnings);
        if (c.texts.size() >= 3) {
            EXPECT_EQ(popup().PopText[2]->text(), "c");
        }
        ShowLongEnough();
        popup().PopUpClose();
        // Enough frames for the close animation to end. The next case needs a hidden pop-up, or
        // its message would be dropped.
        Frames(30);
        ASSERT_TRUE(Hidden());
    }
}

TEST_F(MiniPopUpTest, OneLineWithAnEmptyTextShowsNoLine) {
    hub().MiniPopOpen("", "", false, true);
    // An empty text still opens the pop-up; only the line and its icon stay off.
    EXPECT_TRUE(popup().isOpen);
    EXPECT_EQ(FramesShown(), std::vector<bool>(6, false));
    EXPECT_EQ(IconsShown(), std::vector<bool>(6, false));
}

TEST_F(MiniPopUpTest, TapsUpToHalfASecondOfShowingTimeAreIgnoredOnceInItsLife) {
    hub().MiniPopOpen("first", "", false, true);
    // The guard includes its limit: a tap at exactly kEarlyTapSeconds is still ignored.
    popup().TimeElapsed = MiniPopUp::kEarlyTapSeconds;
    popup().PopUpClose();
    EXPECT_TRUE(popup().isOpen);
    // The next float above the limit is the earliest clock value at which a tap closes.
    popup().TimeElapsed = std::nextafter(MiniPopUp::kEarlyTapSeconds, 1.0f);
    popup().PopUpClose();
    EXPECT_FALSE(popup().isOpen);
    // Input goes off as soon as the close starts, while hiding waits for the end of the animation.
    EXPECT_FALSE(popup().canvasgroup->interactable);

    // The clock runs in real time while shown and is never set back.
    Frames(30);
    ASSERT_TRUE(Hidden());
    // Taken while hidden, so the comparison after 30 more frames shows that the clock stands still
    // then.
    const float shown = popup().TimeElapsed;
    Frames(30);
    EXPECT_EQ(popup().TimeElapsed, shown);
    hub().MiniPopOpen("second", "", false, true);
    // No ShowLongEnough here: the clock kept its value from the first message and is already past
    // the guard, so the second can be closed at once.
    popup().PopUpClose();
    EXPECT_FALSE(popup().isOpen);
}

TEST_F(MiniPopUpTest, AMessageWhileOneShowsIsDroppedWithItsPause) {
    hub().MiniPopOpen("first", "", false, true);
    // Asks for a pause on purpose. If only the text were dropped, time would stop under a message
    // that never asked for it.
    hub().MiniPopOpen("second", "", true, true);
    EXPECT_EQ(popup().PopText[0]->text(), "first");
    EXPECT_FALSE(popup().isPause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(MainManager::Required().isPlayerControllEnabled);
}

TEST_F(MiniPopUpTest, APausingMessageResumesOnCloseOnlyWhenAsked) {
    // The resuming run goes first. The other one leaves time at 0 and control off, and a pause
    // opened on top of that would prove nothing.
    for (bool resume : {true, false}) {
        SCOPED_TRACE(resume);
        hub().MiniPopOpen("paused", "", true, resume);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
        ShowLongEnough();
        popup().PopUpClose();
        // Checked before any frame runs: play comes back when the close starts, not when the
        // animation ends.
        EXPECT_EQ(engine::Time::timeScale(), resume ? 1.0f : 0.0f);
        EXPECT_EQ(MainManager::Required().isPlayerControllEnabled, resume);
        // The close animation runs in real time, so it ends with the game stopped too.
        Frames(30);
        ASSERT_TRUE(Hidden());
    }
}

TEST_F(MiniPopUpTest, ANonPausingMessageLeavesPlayAsItIs) {
    // Play is stopped by something else here. The message passes true for resuming but did not
    // pause, so its close must not set time to 1.
    engine::Time::SetTimeScale(0.0f);
    MainManager::Required().isPlayerControllEnabled = false;
    hub().MiniPopOpen("notice", "", false, true);
    ShowLongEnough();
    popup().PopUpClose();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
}

TEST_F(MiniPopUpTest, AMessageOpenedDuringTheCloseAnimationKeepsThePopUpShown) {
    hub().MiniPopOpen("first", "", false, true);
    ShowLongEnough();
    popup().PopUpClose();
    Frames(2);
    // Arrives two frames into the close animation. The 30 frames after it are long enough for that
    // animation to have hidden the pop-up, had the new message not kept it.
    hub().MiniPopOpen("second", "", false, true);
    Frames(30);
    EXPECT_FALSE(Hidden());
    EXPECT_TRUE(popup().isOpen);
    EXPECT_EQ(popup().PopText[0]->text(), "second");
}

TEST_F(MiniPopUpTest, TheBackKeyAndATapOnThePopUpCloseIt) {
    hub().MiniPopOpen("first", "", false, true);
    Frames(1);
    ShowLongEnough();
    PressBack();
    EXPECT_FALSE(popup().isOpen);
    Frames(30);
    ASSERT_TRUE(Hidden());
    hub().MiniPopOpen("second", "", false, true);
    // The tap works straight after opening because the clock still holds the first message's time.
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/MiniPopUp/TapArea"));
    EXPECT_FALSE(popup().isOpen);
}

// A reward line is a count between two interface texts ("<what> x <count> <unit>"); with the widest
// interface text of each language on both sides and a three-digit count it shows whole on every line,
// and every line's panel lies on the screen.
TEST_F(MiniPopUpTest, TheWidestRewardLinesShowWholeOnPanelsThatFitTheScreen) {
    constexpr engine::Vector2 kScreen{1080.0f, 1920.0f};
    const auto& rows = ExcelSheetManager::Required().languagesheet.sheets.front().list;
    for (int language = 0; language < kLanguageCount; ++language) {
        const engine::Text& label = *popup().PopText[0];
        std::string widest;
        for (const LanguageSheetParam& row : rows) {
            // kText holds one member pointer per language, so the index picks the column of the
            // row.
            const std::string& text = row.*LanguageSheetParam::kText[static_cast<size_t>(language)];
            // Both widths are measured at the label's largest size, so they compare like with
            // like; of equally wide texts the first stays.
            if (engine::UiFont::Shared().Width(text, label.resizeTextMaxSize) >
                engine::UiFont::Shared().Width(widest, label.resizeTextMaxSize)) {
                widest = text;
            }
        }
        const std::string line = widest + " x 999 " + widest;
        const size_t lines = popup().PopText.size();
        // The sprite list has as many empty entries as there are texts, so no icon shows. It
        // pauses and resumes, which leaves play running for the next language.
        hub().MiniPopOpen_List(std::vector<std::string>(lines, line), std::vector<std::string>(lines), true,
                               true);
        for (size_t index = 0; index < popup().PopText.size(); ++index) {
            EXPECT_TRUE(ShowsWholeInside(*popup().PopText[index]))
                << "language " << language << ", line " << index;
            std::optional<engine::ScreenQuad> panel =
                engine::ScreenQuadOf(engine::RectTransform::Of(*popup().PopFrame[index]), kScreen);
            ASSERT_TRUE(panel.has_value());
            EXPECT_TRUE(panel->upperLeft().x >= 0.0f && panel->upperLeft().y >= 0.0f &&
                        panel->lowerRight().x <= kScreen.x && panel->lowerRight().y <= kScreen.y)
                << "line " << index;
        }
        // Each language has to close its message, or the next one would be dropped and the old
        // text measured again.
        ShowLongEnough();
        popup().PopUpClose();
        Frames(30);
    }
}

}  // namespace
}  // namespace game
