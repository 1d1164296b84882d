// The soul pod's dialogue: opening and closing, the scan of an event's rows, the choice buttons with
// their cost lines and greying, the frame turns, the status strip and the story scenes.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/RuleTables.h"
#include "game/core/UnlockManager.h"
#include "game/ui/battle/BattleUI.h"
#include "tests/game/run/map/SoulPodWindowFixture.h"

namespace game {
namespace {

// Drives the soul-pod window inside a booted run: a test writes a small sheet, opens a pod on one
// of its events, then reads the window, its choice buttons and the run's record. The sheet has to
// be in place before `Open`, because showing an event is what scans its rows and builds the
// buttons. A push or a close changes the window's state at once, but play, control and the HUD
// come back after the close animation, so the loops call `LetCloseEnd` before they open the next
// pod. The content test at the end walks the sheet the boot loaded instead of one written here.
class SoulPodWindowTest : public SoulPodWindowFixture {
protected:
    // Adds a `BattleUI` when the boot has left none, since `HudShown` reads its flag through
    // `Required()`.
    SoulPodWindowTest() {
        if (!BattleUI::Instance) {
            engine::GameObject::Create("BattleUI")->AddComponent<BattleUI>();
        }
    }
    static bool HudShown() { return BattleUI::Required().isViewUI; }
    // Lets the close animation end, which hides the window.
    void LetCloseEnd() { Frames(30); }
    // A cost line as it follows a choice's label: the line break belongs to it, so a label without
    // a cost is the bare text.
    std::string Red(const std::string& line) { return "\n<color=#ff5050>" + line + "</color>"; }
};

TEST_F(SoulPodWindowTest, OpeningStopsPlayHidesTheHudAndShowsTheEventWithItsChoices) {
    // The HUD flag starts on, so the later check that it is off can pass only if opening cleared
    // it.
    BattleUI::Required().isViewUI = true;
    UseChoices({999, 999});
    SoulPodWindow& shown = Open(2);
    EXPECT_TRUE(shown.isOpen);
    EXPECT_TRUE(shown.canvasgroup->interactable);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(control());
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(shown.Anim->currentStateName(), "WindowOpen");
    // The frames start at scale 0 with their target angles already set, and grow in later frames.
    // The extra parentheses keep the commas of the array type from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<float, 2>{shown.BG_FrameRad}), (std::array<float, 2>{45.0f, -45.0f}));
    for (const auto& frame : shown.BG_FrameRect) {
        EXPECT_EQ(frame->transform().localScale().x, 0.0f);
    }
    EXPECT_EQ(shown.NowEventID, 2);
    EXPECT_EQ(shown.EventTitleText->text(), "title 2");
    EXPECT_EQ(shown.EvemtFlavorText->MainText, "text 2");
    EXPECT_EQ(shown.EventCharacterImage->sprite, "Sprite/Character/SoulPod/SoulPodCharacter0");
    // Choice n sits n + 1 rows below event 2, so its label is event n + 3: choices 0 and 1 read
    // rows 3 and 4. Both lead to the end row, event 20.
    EXPECT_EQ(shown.NextEventID_List, (std::vector<int>{20, 20}));
    EXPECT_EQ(shown.ButtonTextID_List, (std::vector<int>{3, 4}));
    const std::vector<SoulPodButton*> choices = Choices();
    ASSERT_EQ(choices.size(), 2u);
    for (int choice = 0; choice < 2; ++choice) {
        EXPECT_EQ(choices[static_cast<size_t>(choice)]->text->text(), "text " + std::to_string(choice + 3));
        // The button keeps its index among the choices here, not the sheet's group 999. The stored
        // offers are looked up by the same index in the preview tests.
        EXPECT_EQ(choices[static_cast<size_t>(choice)]->GetItemGroup, choice);
        EXPECT_EQ(choices[static_cast<size_t>(choice)]->NextEventID, 20);
        EXPECT_FALSE(Greyed(*choices[static_cast<size_t>(choice)]));
    }
}

// The scan covers the event's own row and the four after it, so event 2 reads rows 2 to 6. Each
// case gives the rows from event 2 on, the event to open and the label rows that should become
// buttons.
TEST_F(SoulPodWindowTest, TheScanReadsFiveRowsAndStopsAtTheLastChoiceOrTheSheetsEnd) {
    struct Case {
        const char* what;
        std::vector<SheetRow> rows;
        int event;
        std::vector<int> labels;
    };
    const SheetRow text{};
    const SheetRow choice{"button", 2};
    const SheetRow last{"button_end", 2};
    // Positions turn into events by adding 2. In the second case the choices at positions 2 and 4
    // are events 4 and 6, the last of them being the fifth row read. In the third, `button_end` at
    // event 4 stops the scan, so the choice at event 5 is left out. In the fifth, the scan from
    // event 4 would reach row 8, but the sheet stops at 5.
    const std::vector<Case> cases = {
        {"four choices fill the scan; a fifth row after them is not read",
         {text, choice, choice, choice, choice, choice},
         2,
         {3, 4, 5, 6}},
        {"text rows among the choices are passed over", {text, text, choice, text, choice}, 2, {4, 6}},
        {"the last choice stops the scan", {text, choice, last, choice}, 2, {3, 4}},
        {"the event's own row may be a choice", {text, choice, last}, 3, {3, 4}},
        {"the sheet ends inside the scan", {text, text, choice, choice}, 4, {4, 5}},
        {"the event is the sheet's last row", {text, text, choice}, 4, {4}},
        {"a scan of text rows only builds nothing", {text, text, text, text, text, text}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSheet(c.rows);
        SoulPodWindow& shown = Open(c.event);
        EXPECT_EQ(shown.ButtonTextID_List, c.labels);
        EXPECT_EQ(Choices().size(), c.labels.size());
        EXPECT_TRUE(shown.isOpen);
        // The buttons go and the close animation runs out, so that the next case starts from a
        // hidden window with nothing left over.
        shown.ButtonDestroy();
        shown.WindowClose();
        LetCloseEnd();
    }
}

TEST_F(SoulPodWindowTest, AnEndRowClosesTheWindowAndDecidesWhetherThePodMayBeUsedAgain) {
    for (const auto& [frag, usable] : {std::pair{"end", false}, std::pair{"end_return", true}}) {
        SCOPED_TRACE(frag);
        // Event 2 is the text, event 3 its one choice, and event 4 the end row that the choice
        // leads to.
        UseSheet({{"text", 0, 999, true}, {"button_end", 4}, {frag}});
        SoulPodWindow& shown = Open(2);
        // `Open` has just made a new pod for this pass. Its flag is set to the opposite of the
        // expected value, so the check after the push cannot pass on a value that was there
        // before.
        pod->isAccessEnabled = !usable;
        Choices()[0]->ButtonPush();
        EXPECT_FALSE(shown.isOpen);
        EXPECT_FALSE(shown.canvasgroup->interactable);
        EXPECT_EQ(shown.Anim->currentStateName(), "WindowClose");
        EXPECT_EQ(pod->isAccessEnabled, usable);
        // A frame passes before the count, so that the buttons of event 2, which the push left
        // behind, are gone by then.
        Frames(1);
        EXPECT_TRUE(Choices().empty()) << "no button is built at an end row";
        EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "play resumes once the window is hidden";
        LetCloseEnd();
        EXPECT_FALSE(shown.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        EXPECT_TRUE(control());
        EXPECT_TRUE(HudShown());
    }
}

TEST_F(SoulPodWindowTest, AnEventOutsideTheSheetShowsNothingLogsAndLetsThePlayerGo) {
    UseChoices({999});
    // `UseChoices` writes twenty rows, events 2 to 21. Event 1 lies just before them, 22 just
    // after, and 530 far beyond.
    for (int event : {1, 22, 530}) {
        SCOPED_TRACE(event);
        // Cleared in each pass, or a line logged for an earlier event would satisfy the check for
        // this one.
        logLines.clear();
        SoulPodWindow& shown = Open(event);
        EXPECT_TRUE(Choices().empty());
        EXPECT_FALSE(shown.isOpen) << "a window without choices would trap the player";
        EXPECT_FALSE(logLines.empty());
        LetCloseEnd();
        EXPECT_TRUE(control());
    }
}

TEST_F(SoulPodWindowTest, AnEmptyTitleKeepsTheSpeakerAndAChoiceLeadsToItsEvent) {
    // Events 2 and 4 are texts and events 3 and 5 their choices. Only event 2 has a title, and the
    // two lead to each other.
    UseSheet({{"text", 0, 999, true}, {"button_end", 4}, {"text"}, {"button_end", 2}});
    SoulPodWindow& shown = Open(2);
    // A marker no event would load: if showing the untitled event 4 touched the portrait, the
    // marker would be overwritten.
    shown.EventCharacterImage->sprite = "earlier speaker";
    // Goes through the engine button's click event, not `ButtonPush`, so the wiring between the
    // two is covered as well.
    Choices()[0]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(shown.NowEventID, 4);
    EXPECT_EQ(shown.EventTitleText->text(), "title 2");
    EXPECT_EQ(shown.EventCharacterImage->sprite, "earlier speaker");
    EXPECT_EQ(shown.EvemtFlavorText->MainText, "text 4");
    Frames(1);
    ASSERT_EQ(Choices().size(), 1u) << "the pushed event's buttons are gone";
    EXPECT_EQ(Choices()[0]->text->text(), "text 5");
}

TEST_F(SoulPodWindowTest, CostLinesAndGreyingFollowTheCostTableOnItsLines) {
    // Looked up, not spelled out, so the expected lines use the same wording source as the game.
    const std::string T108 = Text(108), T109 = Text(109), T110 = Text(110), T52 = Text(52);
    // `state` puts the run just at or beside the limit of the group's cost, `greyed` says whether
    // the choice is then refused, and `line` is the cost text without its colour, empty where the
    // group shows none.
    struct Case {
        int group;
        std::function<void()> state;
        bool greyed;
        std::string line;
    };
    // These helpers run nothing themselves: each returns a closure holding its arguments by value,
    // which the loop calls when its case comes up.
    auto life = [](int points) { return [points] { record().Life = points; }; };
    auto scrap = [](int held) { return [held] { record().Scrap_Cursed = held; }; };
    auto crystal = [](size_t element, int held) {
        return [element, held] { record().ElementCrystal[element] = held; };
    };
    // For costs that depend on scrap and on holding a cursed charm. The heroine's charm list is
    // reloaded after `ItemMods` changes, so that both agree on whether charm 100 is held.
    auto cursed = [](int scrapHeld, bool hold) {
        return [scrapHeld, hold] {
            record().Scrap_Cursed = scrapHeld;
            record().ItemMods = hold ? std::vector<int>{100} : std::vector<int>{};
            heroine().CharmListReload();
        };
    };
    // Life levels of 10 below the base of 100.
    auto maxLife = [](int points) {
        return [points] {
            // With a base of 100 and 10 a level, 20 points need (20 - 100) / 10 = -8 levels and 30
            // need -7. The division is an integer one, so other than multiples of 10 would miss
            // the target, which the assertion reports.
            record().AddLv_MaxLife = (points - PlayerBase::MaxLife) / PlayerBase::LvUP_MaxLife;
            ASSERT_EQ(heroine().GetMaxLife(), points);
        };
    };
    auto maxShield = [](int count) {
        return [count] {
            record().AddLv_MaxShieldCount = count;
            ASSERT_EQ(heroine().GetMaxShield(), count);
        };
    };
    auto shields = [](int count) { return [count] { record().ShieldCount = count; }; };
    // The limits differ by kind. Life must stay above the cost: 33 is refused for -33 and 34 is
    // enough; a maximum life of 20 is likewise refused for 20. Scrap, crystals and shields may be
    // spent to the last: 50 scrap pays -50. Groups 34 and 56 show the scrap held as their price,
    // so 0 reads "-0" and 80 reads "-80". Groups 54 to 56 also need a cursed charm: 50 scrap
    // without one is refused, and group 54 is greyed with no line to say so.
    const std::vector<Case> cases = {
        {15, life(33), true, "<sprite=0>-33"},
        {15, life(34), false, "<sprite=0>-33"},
        {31, life(30), true, "<sprite=0>-30"},
        {16, scrap(50), false, "<sprite=5>-50"},
        {16, scrap(49), true, "<sprite=5>-50"},
        {34, scrap(0), false, "<sprite=5>-0"},
        {17, crystal(0, 10), false, "<sprite=3>-10"},
        {17, crystal(0, 9), true, "<sprite=3>-10"},
        {18, crystal(1, 10), false, "<sprite=4>-10"},
        {18, crystal(1, 9), true, "<sprite=4>-10"},
        {19, maxLife(20), true, "<sprite=15>" + T108 + " 20 " + T109},
        {19, maxLife(30), false, "<sprite=15>" + T108 + " 20 " + T109},
        {28, maxLife(20), true, "<sprite=15>" + T108 + " 20 " + T109},
        {20, maxShield(2), false, "<sprite=1>" + T110 + " 2 " + T109},
        {20, maxShield(1), true, "<sprite=1>" + T110 + " 2 " + T109},
        {27, maxShield(1), false, "<sprite=1>" + T110 + " 1 " + T109},
        {30, shields(1), false, "<sprite=2>" + T52 + " 1 " + T109},
        {30, shields(0), true, "<sprite=2>" + T52 + " 1 " + T109},
        {55, cursed(50, false), true, "<sprite=5>-50"},
        {55, cursed(50, true), false, "<sprite=5>-50"},
        {55, cursed(49, true), true, "<sprite=5>-50"},
        {56, cursed(0, true), false, "<sprite=5>-0"},
        {56, cursed(80, false), true, "<sprite=5>-80"},
        {54, cursed(0, false), true, ""},
        {54, cursed(0, true), false, ""},
        {4, scrap(0), false, ""},
    };
    // The record is not reset between cases: values that a state does not write carry over from
    // the cases before it.
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " line " + c.line);
        // The state comes before the window opens, so the button is built from it.
        c.state();
        UseChoices({c.group});
        Open(2);
        SoulPodButton& choice = *Choices().at(0);
        EXPECT_EQ(Greyed(choice), c.greyed);
        // The single choice is row 3, hence its label. The cost line stands whether or not the
        // choice can be paid.
        EXPECT_EQ(choice.text->text(), "text 3" + (c.line.empty() ? "" : Red(c.line)));
        // The window is closed without a push, so no choice is taken and no cost paid between
        // cases.
        window().WindowClose();
        LetCloseEnd();
    }
}

TEST_F(SoulPodWindowTest, PreviewsShowEveryGainButNoCostAndNothingFoundShowsTenScrap) {
    record().Scrap_Cursed = 100;
    // Every cursed charm held: the cursed-charm draw finds none left.
    record().ItemMods.clear();
    for (int charm = 100; charm <= 114; ++charm) {
        record().ItemMods.push_back(charm);
    }
    heroine().CharmListReload();
    // The first choice is the draw that comes up empty. The third has the life cost of 33 from the
    // cost table.
    UseChoices({33, 49, 15});
    SoulPodWindow& shown = Open(2);
    const std::vector<SoulPodButton*> choices = Choices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(Previews(*choices[0]), (std::vector<std::pair<int, int>>{{4, 10}}));
    EXPECT_EQ(shown.EventItemID_Dic.at(0), (std::vector<int>{10})) << "the stored offer gives what it shows";
    // Two equal gains show as two previews; they are not merged into one with a count.
    EXPECT_EQ(Previews(*choices[1]), (std::vector<std::pair<int, int>>{{13, 1}, {13, 1}}));
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(Previews(*choices[2]).size(), 1u);
    EXPECT_EQ(Previews(*choices[2])[0].first, 0) << "the life cost is no preview, the charm is";
}

TEST_F(SoulPodWindowTest, AGunPreviewShowsItsOwnOfferedGun) {
    UseChoices({2, 3});
    SoulPodWindow& shown = Open(2);
    for (int choice = 0; choice < 2; ++choice) {
        SCOPED_TRACE(choice);
        const auto& guns = shown.EventGun_Dic.at(choice);
        ASSERT_EQ(guns.size(), 1u);
        const GunsStatus* gun = guns[0]->GetComponent<GunsStatus>();
        SoulPodButton& button = *Choices().at(static_cast<size_t>(choice));
        const ItemFlavorButton* preview =
            button.PreviewRoot->children().at(0)->GetComponent<ItemFlavorButton>();
        EXPECT_EQ(preview->ItemTypeID, 2 + choice);
        // The pointers are compared, not just the ids: the preview has to refer to the very gun
        // stored for its choice, or a second gun with the same id would pass.
        EXPECT_EQ(preview->gunstatus.get(), gun);
        EXPECT_EQ(preview->ItemID, gun->GunID);
    }
}

TEST_F(SoulPodWindowTest, EachOfTheFirstThreeChoicesMovesTheFramesItsOwnWay) {
    struct Case {
        int choice;
        std::array<float, 2> angles;
        float scale;
    };
    // From the opening angles of 45 and -45, the first choice turns the frames by 90 and -90, to
    // 135 and -135. The second turns them the other way, to -45 and 45. The third leaves the
    // angles and sets the scale to 1.5, and the fourth changes neither.
    const std::vector<Case> cases = {{0, {135.0f, -135.0f}, 0.0f},
                                     {1, {-45.0f, 45.0f}, 0.0f},
                                     {2, {45.0f, -45.0f}, 1.5f},
                                     {3, {45.0f, -45.0f}, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        UseChoices({999, 999, 999, 999});
        SoulPodWindow& shown = Open(2);
        Choices().at(static_cast<size_t>(c.choice))->ButtonPush();
        // No frame runs between the opening and these checks, so they read what the push itself
        // set, before any animation moves it.
        EXPECT_EQ((std::array<float, 2>{shown.BG_FrameRad}), c.angles);
        for (const auto& frame : shown.BG_FrameRect) {
            EXPECT_FLOAT_EQ(frame->transform().localScale().x, c.scale);
        }
        LetCloseEnd();
    }
}

TEST_F(SoulPodWindowTest, TheStripFollowsTheRunAndAnimatesInRealTimeWhilePlayIsStopped) {
    UseChoices({999});
    SoulPodWindow& shown = Open(2);
    // Written after the window has opened, so the strip can show these values only by reading the
    // record again in a later frame.
    record().Scrap_Cursed = 12;
    record().ElementCrystal = {3, 4};
    record().ShieldCount = 1;
    record().Life = 55;
    record().AddLv_MaxShieldCount = 2;
    shown.IconRect[SoulPodWindow::kScrapIcon]->SetSizeDelta({64.0f, 64.0f});
    shown.IconRect[SoulPodWindow::kLifeIcon]->SetSizeDelta({33.0f, 33.0f});
    // One step of a tenth of a second refreshes the texts and moves both icons and frames.
    runtime->Step(0.1);
    EXPECT_EQ(shown.TokenText[0]->text(), "12");
    EXPECT_EQ(shown.TokenText[1]->text(), "3");
    EXPECT_EQ(shown.TokenText[2]->text(), "4");
    EXPECT_EQ(shown.TokenText[3]->text(), "1/2");
    EXPECT_FLOAT_EQ(shown.LifeSlider->maxValue(), static_cast<float>(heroine().GetMaxLife()));
    EXPECT_FLOAT_EQ(shown.LifeSlider->value(), 55.0f);
    EXPECT_EQ(shown.LifeCount_Text->text(), "55");
    EXPECT_EQ(shown.MaxLifeCount_Text->text(), std::to_string(heroine().GetMaxLife()));
    // 50 a second along the straight line: 5 in a tenth, 5 / sqrt 2 off each side; within reach, 33
    // lands on 32.
    EXPECT_NEAR(shown.IconRect[SoulPodWindow::kScrapIcon]->sizeDelta().x, 60.46447f, 1e-4f);
    EXPECT_FLOAT_EQ(shown.IconRect[SoulPodWindow::kLifeIcon]->sizeDelta().x, 32.0f);
    // The frames grow by 4 a second along the straight line to (1, 1, 1), 0.4 / sqrt 3 on each axis,
    // and turn to their angles, time scale 0 or not.
    EXPECT_NEAR(shown.BG_FrameRect[0]->transform().localScale().x, 0.23094f, 1e-4f);
    // Two more seconds. The growth needs about 0.43 of one, the square root of 3 divided by 4, so
    // the scale must stop at 1 and not run past it.
    for (int frame = 0; frame < 20; ++frame) {
        runtime->Step(0.1);
    }
    EXPECT_FLOAT_EQ(shown.BG_FrameRect[0]->transform().localScale().x, 1.0f);
    EXPECT_NEAR(shown.BG_FrameRect[0]->transform().localRotation(), 45.0f, 0.01f);
    EXPECT_NEAR(shown.BG_FrameRect[1]->transform().localRotation(), -45.0f, 0.01f);
}

TEST_F(SoulPodWindowTest, LeavingAStoryEventQueuesItsSceneOnceAndControlReturnsWhenNothingWaits) {
    // The pod's event paired with the scene it queues, which is also the scene's index in
    // `ScenarioFragList`.
    const std::vector<std::pair<int, int>> story = {{58, 227},  {65, 256},  {72, 231}, {76, 240}, {80, 247},
                                                    {84, 260},  {88, 268},  {92, 274}, {96, 237}, {100, 245},
                                                    {104, 258}, {108, 266}, {112, 272}};
    UseChoices({999});
    std::vector<int> queued;
    // The pod carries the story event while the window shows event 2, because the test sheet has
    // no rows as far as 58. The scene therefore follows from the event of the pod that is left,
    // not from the one on screen.
    auto leave = [&](int podEvent) {
        pod = &MakeObject(AccessObject::AccessType::SoulPod);
        pod->EventID = {podEvent};
        hub().SoulPodOpen(pod);
        window().EventList_Load(2);
        Choices().at(0)->ButtonPush();
        // Copied straight after the push, so the check sees what leaving queued, whatever the
        // following frames do with the queue.
        queued = hub().WaitNobelID;
        LetCloseEnd();
    };
    for (auto [event, scene] : story) {
        SCOPED_TRACE(event);
        hub().WaitNobelID.clear();
        UnlockManager::Required().ScenarioFragList[static_cast<size_t>(scene)] = 0;
        // The pass begins in normal play, so control found off afterwards was taken by this visit.
        MainManager::Required().isPlayerControllEnabled = true;
        leave(event);
        EXPECT_EQ(queued, (std::vector<int>{scene}));
        EXPECT_FALSE(control()) << "the scene gives control back";
        EXPECT_FALSE(HudShown());
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);

        // The same visit with the scene marked as seen. Control and the HUD are still off from the
        // first visit, so these checks also show that this close brings them back.
        hub().WaitNobelID.clear();
        UnlockManager::Required().ScenarioFragList[static_cast<size_t>(scene)] = 1;
        leave(event);
        EXPECT_TRUE(queued.empty()) << "a seen scene is not queued again";
        EXPECT_TRUE(control());
        EXPECT_TRUE(HudShown());
    }
    hub().WaitNobelID.clear();
    // 57 and 59 are the neighbours of story event 58, and 113 follows the last one, so a match by
    // range would show here. Event 2 is an ordinary event.
    for (int event : {57, 59, 113, 2}) {
        SCOPED_TRACE(event);
        leave(event);
        EXPECT_TRUE(queued.empty());
        EXPECT_TRUE(control());
    }
}

TEST_F(SoulPodWindowTest, TheStatusButtonOpensTheHubsStatusWindow) {
    UseChoices({999});
    SoulPodWindow& shown = Open(2);
    // Pressed by its object name, with the hub's pause flag taken as the sign that the status
    // window came up.
    Click(shown, "StatusButton");
    EXPECT_TRUE(hub().isPause);
}

// The content's sheet: every event a run's soul pod can get offers choices, and every road through
// its choices ends the dialogue.
class SoulPodContentTest : public SoulPodWindowFixture {};

TEST_F(SoulPodContentTest, EveryEventAPodCanGetHasChoicesThatAllEnd) {
    std::vector<int> events(RuleTables::CommonEvent.begin(), RuleTables::CommonEvent.end());
    // The first thirteen are the story events of the scene test above.
    for (int event : {58, 65, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, 395, 403, 411, 420,
                      MainManager::kRareStageEvent}) {
        events.push_back(event);
    }
    const SoulPodSheet& sheet = ExcelSheetManager::Required().soulpodsheet;
    // A row that does not exist reads as "missing", which is no end, so a choice leading out of
    // the sheet goes on to the scan below and fails there. The lambda returns a copy of the text.
    auto frag = [&](int event) { return sheet.RowOf(event) ? sheet.RowOf(event)->Frag : "missing"; };
    for (int start : events) {
        SCOPED_TRACE(start);
        // A walk over everything reachable from the start: `open` holds the events still to visit,
        // taken from the back, and `seen` those already visited.
        std::vector<int> open = {start};
        std::set<int> seen;
        int choices = 0;
        while (!open.empty()) {
            const int event = open.back();
            open.pop_back();
            // The insert comes first so that the event is marked even if it is an end. An event
            // met again is skipped, so choices that lead back to an earlier event cannot keep the
            // loop running.
            if (!seen.insert(event).second || frag(event) == "end" || frag(event) == "end_return") {
                continue;
            }
            int found = 0;
            // Repeats the window's scan: at most five rows from the event on, cut short by the
            // sheet's end, a last choice or an end row.
            for (int row = event; row < event + 5 && sheet.RowOf(row); ++row) {
                const std::string& role = frag(row);
                if (role == "button" || role == "button_end") {
                    ++found;
                    open.push_back(sheet.RowOf(row)->NextEventID_0);
                }
                if (role == "button_end" || role == "end" || role == "end_return") {
                    break;
                }
            }
            EXPECT_GT(found, 0) << "event " << event << " holds neither a choice nor an end";
            // Counts the start event's own choices alone. A start that is itself an end row leaves
            // the count at 0 and fails below, as the pod would close without offering anything.
            choices += event == start ? found : 0;
        }
        EXPECT_GT(choices, 0);
    }
}

}  // namespace
}  // namespace game
