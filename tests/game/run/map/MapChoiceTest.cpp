// Choosing a room on the area map and coming back from it: the price is checked on its exact line, the
// choice is saved before the gate and the payment, a refusal leaves the run untouched, and the return
// breaks the cleared room's button, adds a room, counts the room and saves three records in order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/SaveFile.h"
#include "engine/render/Camera.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MapManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/run/map/MapFloorButton.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/ShaderTimeParamSetter.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Each test places its own rooms on a restored map, pushes a button and follows the choice through
// the modes Selected, Zoom and ZoomEnd, or reopens the map as a return and steps until it is Idle
// again. A room exists twice, as a button and as a record in the run's list, and its key ties the
// two together. A save listener logs the saved keys and takes the balance and the gate's element
// at the moment of saving, which is how the order of steps inside one push becomes visible. The
// chosen record, the save switch and the hold lock are static and outlive a single push.
constexpr int kGateBeforeAnyChoice = 5;
const std::string kShortOfCrystalsText = "[EN] Placeholder text 122";

// The arguments follow the order of the record's slots. Element 999 marks a free room, and key 999
// marks a record for which no room has been chosen.
RoomStatus Room(int position, int kind, int element, int cost, int level, int key) {
    RoomStatus room;
    room.values = {position, kind, element, cost, level, key};
    return room;
}

// A map restored from an empty saved layout, so that every room on it is one the test placed.
class MapChoiceTest : public HubFixture {
protected:
    // The run data has to be in place before the map opens, because the map reads it while
    // starting: the set-up flag makes it restore the empty list instead of laying out rooms. The
    // listener comes last, so saves made during opening do not end up in savedKeys.
    MapChoiceTest() {
        RemoveBootLoader();
        GameSetting::Required().CausalityLv = 1;
        run().isMapDataSetUp = true;
        run().RoomStatusList.clear();
        run().AreaElement_List = {0, 0};
        hub().MapWindowOpen(false, false);
        map = hub().mapwindow.get();
        Frames(1);
        map->CanvasIntractSet(true);
        holder = MapManager::CreateInScene();
        saveListener = engine::SaveFile::AddSaveListener([this](const std::string&, const std::string& key) {
            savedKeys.push_back(key);
            if (key == "InGameData") {
                // Both values are copied inside the callback because the push goes on to change
                // them before it returns to the test.
                balanceWhenSaved = Stored(key).at("ElementCrystal");
                gateWhenSaved = holder->LastGateElementID;
            }
        });
    }
    // The callback captures this fixture and must not outlive it.
    ~MapChoiceTest() override { engine::SaveFile::RemoveSaveListener(saveListener); }

    static InGameDataManager& run() { return InGameDataManager::Required(); }

    // Creates both halves of a room: a button cloned from the map's template and the record under
    // the same key. The position must be a valid index into ButtonPosList. Reusing a key replaces
    // the record but leaves the earlier button in place.
    MapFloorButton& AddRoom(const RoomStatus& room) {
        engine::GameObject* object = engine::Instantiate(*map->MapButton, map->FloorButtonRoot.get());
        auto* button = object->GetComponent<MapFloorButton>();
        button->ButtonID = room[RoomStatus::kKey];
        button->mapwindow = map;
        engine::RectTransform::Of(*object).SetAnchoredPosition(
            MapWindow::ButtonPosList[static_cast<size_t>(room[RoomStatus::kPosition])]);
        run().RoomStatusList[room[RoomStatus::kKey]] = room;
        return *button;
    }
    // Calls the handler directly, so neither the canvas lock nor the hold lock stops it. The
    // position passed here is what the map negates to get its scroll target.
    void Push(MapFloorButton& button) {
        map->MapFloorButton_Push(engine::RectTransform::Of(button.gameObject()).anchoredPosition(), &button);
    }
    engine::Vector2 TokenSize(int element) const {
        // The counter icons are offset by one: element 0 is at index 1 and element 1 at index 2.
        // The free element 999 must not be passed here.
        return map->TokenIconRect[static_cast<size_t>(element) + 1]->sizeDelta();
    }
    void SetTokenSizes(engine::Vector2 size) {
        for (const engine::Ref<engine::RectTransform>& icon : map->TokenIconRect) {
            icon->SetSizeDelta(size);
        }
    }
    // Steps until the return has made the map usable again; the break takes under three real seconds.
    void StepUntilUsable() {
        // One frame is stepped before the first check, since a map that was already usable would
        // end the loop before the return had begun.
        Frames(1);
        // The limit of 600 frames keeps a return that never finishes from hanging the test; the
        // expectations after it fail instead.
        for (int frame = 0; frame < 600 && !IsUsable(); ++frame) {
            Frames(1);
        }
    }
    bool IsUsable() const {
        // Both conditions are needed: a map can be Idle while its canvas is still locked.
        return map->animmode == MapWindow::AnimMode::Idle && map->MainCanvasGroup->interactable;
    }

    MapWindow* map = nullptr;
    MapManager* holder = nullptr;
    std::vector<std::string> savedKeys;
    nlohmann::json balanceWhenSaved;
    // Starts at a value different from the gate's initial 5, so that a save that never happened
    // cannot pass for one made before the gate.
    int gateWhenSaved = -1;
    int saveListener = 0;
};

struct PriceCase {
    int element;
    int price;
    int balance;
    bool isChosen;
};

class MapChoicePriceTest : public MapChoiceTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(MapChoicePriceTest, AChoiceNeedsThePriceExactlyAndARefusalChangesNothing) {
    const PriceCase c = GetParam();
    const RoomStatus room = Room(9, 4, c.element, c.price, 999, 3);
    MapFloorButton& button = AddRoom(room);
    // Both elements start equal, so a payment taken from the wrong one would show in either check.
    run().ElementCrystal = {c.balance, c.balance};
    MapWindow::isSaveActive = true;
    // Closed as it is after a completed hold; a refusal has to open it again, while a confirmed
    // choice leaves it closed.
    FillButton::PushEnabled = false;
    SetTokenSizes({32.0f, 32.0f});

    Push(button);

    const size_t paid = static_cast<size_t>(c.element);
    // Works only because the two paying elements are 0 and 1.
    const size_t other = 1 - paid;
    EXPECT_EQ(run().ElementCrystal[other], c.balance);
    if (c.isChosen) {
        // The accepted cases hold exactly the price, such as 25 - 25 = 0, so nothing is left.
        EXPECT_EQ(run().ElementCrystal[paid], 0);
        EXPECT_EQ(MapWindow::LastSelectedRoomStatus, room);
        EXPECT_EQ(map->NextRoomType, MapWindow::RoomType::Item);
        EXPECT_EQ(run().LastSelectedRoomID, 3);
        EXPECT_EQ(run().LastSelectedRoomType, 4);
        EXPECT_EQ(map->animmode, MapWindow::AnimMode::Selected);
        EXPECT_FLOAT_EQ(map->ButtonUpDelayCount, 0.7f);
        // The floor root moves by the opposite of the button's position, which brings the chosen
        // button to the centre.
        EXPECT_EQ(map->FloorButtonRoot_TargetPos, -MapWindow::ButtonPosList[9]);
        EXPECT_FALSE(map->MainCanvasGroup->interactable);
        // The paying counter jumps from 32 to twice its size; later frames shrink it back.
        EXPECT_EQ(TokenSize(c.element), (engine::Vector2{64.0f, 64.0f}));
        EXPECT_EQ(holder->LastGateElementID, c.element);
        EXPECT_EQ(savedKeys, std::vector<std::string>{"InGameData"});
        // After a confirmed choice the hold lock stays closed until the next fill button is enabled.
        EXPECT_FALSE(FillButton::PushEnabled);
        return;
    }
    MiniPopUp* popup = hub().minipopup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->PopText[0]->text(), kShortOfCrystalsText);
    // Element 0 uses item icon 2, and element 1 uses item icon 3.
    EXPECT_EQ(popup->IconImage[0]->sprite, ItemResourceStorage::Required().ItemIcons[c.element == 1 ? 3 : 2]);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_EQ(run().ElementCrystal[paid], c.balance);
    // The fresh record with key 999 must survive, or a refused room would count as chosen when the
    // map is opened next.
    EXPECT_EQ(MapWindow::LastSelectedRoomStatus, Room(0, 0, 0, 0, 0, 999));
    EXPECT_EQ(run().LastSelectedRoomID, 999);
    EXPECT_EQ(map->animmode, MapWindow::AnimMode::Idle);
    EXPECT_TRUE(map->MainCanvasGroup->interactable);
    EXPECT_EQ(TokenSize(c.element), (engine::Vector2{32.0f, 32.0f}));
    EXPECT_EQ(holder->LastGateElementID, kGateBeforeAnyChoice);
    EXPECT_TRUE(savedKeys.empty());
}

// Each element is tried with its exact price and with one less, 25 against 25 and then 24, so both
// a strict comparison and one that is off by one would fail.
INSTANTIATE_TEST_SUITE_P(OnTheLine, MapChoicePriceTest,
                         ::testing::Values(PriceCase{0, 25, 25, true}, PriceCase{0, 25, 24, false},
                                           PriceCase{1, 20, 20, true}, PriceCase{1, 20, 19, false}));

TEST_F(MapChoiceTest, ShowingTheMapAgainStartsTheStretchBetweenRoomsAfresh) {
    struct Case {
        int difficulty;
        bool isStripShown;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.difficulty);
        GameSetting::Required().CausalityLv = c.difficulty;
        // The three levels map to the entries from 29 on: 15 sets entry 29, 14 leaves entry 30 at
        // 0, and 15 sets entry 31.
        run().StatusLv = {15, 14, 15};
        // This and the next two values are spoiled on purpose, so that the checks below can only
        // pass if showing the map resets them.
        AchieveManager::Required().isNoDamageFrag = false;
        ShaderTimeParamSetter::TimeParam = 5.0f;
        EnemyBase::GlobalBuffID = 3;
        // The map's first showing queued scene 224, and the hub has shown it since.
        UnlockManager::Required().ScenarioFragList[224] = 0;
        hub().WaitNobelID.clear();
        hub().WaitTutorialID.clear();
        // Switching the map off and on is what runs the showing again; switching on an object that
        // is already active would do nothing.
        map->gameObject().SetActive(false);
        map->gameObject().SetActive(true);

        EXPECT_TRUE(AchieveManager::Required().isNoDamageFrag);
        // A status level counts from 15 on.
        const std::vector<int>& held = GameSetting::Required().AchieveStatus;
        EXPECT_EQ(held[29], 1);
        EXPECT_EQ(held[30], 0);
        EXPECT_EQ(held[31], 1);
        EXPECT_EQ(hub().WaitNobelID, std::vector<int>{224});
        // The tutorial is queued only together with the strip, which difficulty 1 keeps hidden.
        EXPECT_EQ(hub().WaitTutorialID, c.isStripShown ? std::vector<int>{29} : std::vector<int>{});
        EXPECT_EQ(map->MapElementRoot->activeSelf(), c.isStripShown);
        EXPECT_EQ(map->MapElementIcon_Root->activeSelf(), c.isStripShown);
        EXPECT_EQ(ShaderTimeParamSetter::TimeParam, 0.0f);
        EXPECT_EQ(EnemyBase::GlobalBuffID, 0);
    }
}

TEST_F(MapChoiceTest, TheChoiceIsSavedBeforeTheGateAndThePaymentSoAContinuePaysAgain) {
    MapFloorButton& button = AddRoom(Room(7, 5, 0, 20, 999, 2));
    run().ElementCrystal = {30, 4};
    MapWindow::isSaveActive = true;

    Push(button);

    // The save still holds the full 30 although the room costs 20, while the running game has 10
    // left afterwards. A continue therefore finds room 2 chosen but unpaid, and pressing it again
    // takes the price once, not twice.
    EXPECT_EQ(balanceWhenSaved, (nlohmann::json{30, 4}));
    EXPECT_EQ(gateWhenSaved, kGateBeforeAnyChoice);
    EXPECT_EQ(Stored("InGameData").at("LastSelectedRoomID"), 2);
    EXPECT_EQ(Stored("InGameData").at("isResumeDataActive"), true);
    EXPECT_EQ(run().ElementCrystal, (std::array<int, 2>{10, 4}));
    EXPECT_EQ(holder->LastGateElementID, 0);
}

TEST_F(MapChoiceTest, OnlyAChoiceAfterASavedRunWasEquippedSavesAndEveryChoiceArmsTheNext) {
    MapFloorButton& first = AddRoom(Room(10, 0, 999, 0, 1, 0));
    MapFloorButton& second = AddRoom(Room(11, 7, 1, 10, 999, 1));
    run().ElementCrystal = {0, 10};

    // The save switch has to be off at this point. The push saves nothing but turns the switch on,
    // so the second push is the first one to write.
    Push(first);
    EXPECT_TRUE(savedKeys.empty());
    EXPECT_TRUE(run().isResumeDataActive);
    EXPECT_TRUE(MapWindow::isSaveActive);

    Push(second);
    EXPECT_EQ(savedKeys, std::vector<std::string>{"InGameData"});
}

TEST_F(MapChoiceTest, AFreeRoomRunsTheGateWithoutAnElementAndPulsesNoCounter) {
    MapFloorButton& button = AddRoom(Room(13, 0, 999, 0, 1, 4));
    run().ElementCrystal = {7, 7};
    SetTokenSizes({32.0f, 32.0f});

    Push(button);

    EXPECT_EQ(holder->LastGateElementID, 999);
    EXPECT_EQ(run().ElementCrystal, (std::array<int, 2>{7, 7}));
    // All counters are checked, because 999 does not index an icon and none may have been
    // enlarged.
    for (const engine::Ref<engine::RectTransform>& icon : map->TokenIconRect) {
        EXPECT_EQ(icon->sizeDelta(), (engine::Vector2{32.0f, 32.0f}));
    }
    EXPECT_EQ(map->NextRoomType, MapWindow::RoomType::Battle);
    EXPECT_EQ(run().LastSelectedRoomID, 4);
}

TEST_F(MapChoiceTest, ARoomNotOnTheMapOrWithAnUnknownElementIsRefusedAndTheLockReopened) {
    MapFloorButton& gone = AddRoom(Room(9, 4, 0, 25, 999, 3));
    // The button stays while its record goes, so the push finds no room under key 3. The other
    // room has a record, but its element 2 has no balance to pay from.
    run().RoomStatusList.erase(3);
    MapFloorButton& broken = AddRoom(Room(10, 4, 2, 25, 999, 5));
    // More than either price, so the refusals cannot come from a lack of crystals.
    run().ElementCrystal = {99, 99};
    for (MapFloorButton* button : {&gone, &broken}) {
        FillButton::PushEnabled = false;
        Push(*button);
        EXPECT_TRUE(FillButton::PushEnabled);
    }
    EXPECT_EQ(run().ElementCrystal, (std::array<int, 2>{99, 99}));
    EXPECT_EQ(run().LastSelectedRoomID, 999);
    EXPECT_EQ(map->animmode, MapWindow::AnimMode::Idle);
}

TEST_F(MapChoiceTest, TheRoomIsBuiltOnceTheDelayIsOutAndNoRoomIsLoading) {
    MapFloorButton& button = AddRoom(Room(13, 0, 999, 0, 1, 4));
    Push(button);
    // Half of the 0.7 second delay. The second half runs out while a room is loading, so the map
    // has to keep waiting; the next short step, with loading finished, moves it on.
    runtime->Step(0.35);
    EXPECT_EQ(map->animmode, MapWindow::AnimMode::Selected);
    holder->isMapLoading = true;
    runtime->Step(0.35);
    EXPECT_EQ(map->animmode, MapWindow::AnimMode::Selected);
    holder->isMapLoading = false;
    runtime->Step(1.0 / 60.0);
    EXPECT_EQ(map->animmode, MapWindow::AnimMode::Zoom);
}

TEST_F(MapChoiceTest, ThePressedButtonZoomsTheCameraOnceAndHidesTheMap) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* follow = cameraObject->AddComponent<MainScene_Camera>();
    follow->MaxZoomSize = 5.0f;
    Frames(1);
    MapFloorButton& button = AddRoom(Room(13, 0, 999, 0, 1, 4));
    map->SetTargetButton = &button;
    // Enters the zoom directly, without the delay and the push that normally lead to it.
    map->animmode = MapWindow::AnimMode::Zoom;
    const float before = camera->orthographicSize;

    Frames(1);
    // The camera eases toward its target by at most 2.5 units a second, a twenty-fourth in a frame.
    EXPECT_NEAR(camera->orthographicSize, 2.0f * before, 0.05f);
    EXPECT_FLOAT_EQ(follow->MaxZoomSize, 3.2f);
    EXPECT_TRUE(button.onSizeEffect);
    EXPECT_TRUE(map->MainAnim->GetBool("isElase"));
    const float zoomed = camera->orthographicSize;
    Frames(1);
    // The mode may last several frames, so the second one must not double the size again.
    EXPECT_NEAR(camera->orthographicSize, zoomed, 0.05f);

    map->animmode = MapWindow::AnimMode::ZoomEnd;
    Frames(1);
    EXPECT_FALSE(button.onSizeEffect);
    EXPECT_FALSE(map->MainAnim->GetBool("isElase"));
}

TEST_F(MapChoiceTest, APaidCounterShrinksBackInAStraightLine) {
    SetTokenSizes({64.0f, 64.0f});
    runtime->Step(0.5);
    // 25 units along the diagonal from (64, 64): 64 - 25 / sqrt(2) on each side.
    EXPECT_NEAR(TokenSize(0).x, 46.3223f, 1e-3f);
    // From (64, 64) to (32, 32) is about 45.25 units. After the first 25, some 20.25 remain, less
    // than the next step, so the size stops exactly at 32 without overshooting.
    runtime->Step(0.5);
    EXPECT_EQ(TokenSize(0), (engine::Vector2{32.0f, 32.0f}));
}

TEST_F(MapChoiceTest, TheBattleRoomSparklesWhileTheAreaIsYoungAndTheMapUsable) {
    struct Case {
        int roomCount;
        bool isUsable;
        bool sparkles;
    };
    MapFloorButton& battle = AddRoom(Room(13, 0, 999, 0, 1, 4));
    map->RecomendButton = &engine::RectTransform::Of(battle.gameObject());
    for (const Case& c : {Case{4, true, true}, Case{5, true, false}, Case{4, false, false}}) {
        SCOPED_TRACE(std::to_string(c.roomCount) + (c.isUsable ? " usable" : " locked"));
        run().RoomCount = c.roomCount;
        map->CanvasIntractSet(c.isUsable);
        // With the timer at 0 the very next frame may emit, and clearing the particles keeps those
        // of the previous case from being counted.
        map->RecomendParticleTimeCount = 0.0f;
        map->BreakParticle->Clear();
        Frames(1);
        EXPECT_EQ(map->BreakParticle->particleCount() > 0, c.sparkles);
    }
}

TEST_F(MapChoiceTest, TheBossLockOpensWithTheFourthElite) {
    struct Case {
        int destroyedElites;
        bool isLocked;
    };
    MapFloorButton& boss = AddRoom(Room(0, 3, 999, 0, 10, 6));
    FillButton* fill = boss.fillButton.get();
    map->BossFillButton = fill;
    for (const Case& c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.destroyedElites);
        // Disabled before each case, so an enabled button with four elites can only be the work of
        // LockMakerSetUp.
        fill->SetEnabled(false);
        run().DestroyEliteCount = c.destroyedElites;
        map->LockMakerSetUp();
        EXPECT_EQ(map->BossLockObj->activeSelf(), c.isLocked);
        EXPECT_EQ(fill->enabled(), !c.isLocked);
    }
}

TEST_F(MapChoiceTest, AReturnWithoutAButtonOrAKeyOnlyMakesTheMapUsable) {
    // The run's first item room was entered without a map choice: the chosen record is still the fresh
    // one, whose kind 0 counts as a battle room.
    map->CanvasIntractSet(false);
    hub().MapWindowOpen(true, false);
    Frames(2);
    EXPECT_EQ(run().RoomCount, 1);
    EXPECT_EQ(run().DestroyEliteCount, 0);
    EXPECT_EQ(run().TotalRoomCount, 0);
    EXPECT_EQ(map->animmode, MapWindow::AnimMode::Idle);
    EXPECT_TRUE(map->MainCanvasGroup->interactable);
    EXPECT_TRUE(run().RoomStatusList.empty());
    EXPECT_TRUE(savedKeys.empty());
}

TEST_F(MapChoiceTest, AFullReturnBreaksTheButtonAddsARoomCountsItAndSavesThreeRecords) {
    struct Case {
        int kind;
        int elitesAfter;
        int roomsAfter;
    };
    // The kind decides which counter moves: kind 1 raises the elites from 2 to 3, kind 0 raises
    // the rooms from 2 to 3, and kind 4 raises neither. The total goes from 6 to 7 for each of
    // them.
    for (const Case& c : {Case{1, 3, 2}, Case{0, 2, 3}, Case{4, 2, 2}}) {
        SCOPED_TRACE(c.kind);
        run().RoomStatusList.clear();
        // A full stock gives the return something to draw the new room from.
        run().RoomStockList.assign(MapWindow::RoomStockMaxCount.begin(), MapWindow::RoomStockMaxCount.end());
        run().DestroyEliteCount = 2;
        run().RoomCount = 2;
        run().TotalRoomCount = 6;
        run().AreaElement_List = {4, 6};
        run().ElementValue = 5.0f;
        run().LastSelectedRoomID = 3;
        const RoomStatus chosen = Room(c.kind == 1 ? 2 : 9, c.kind, 999, 0, 4, 3);
        // Held as a Ref because the return destroys the button: the Ref then tests false, where a
        // plain pointer would dangle.
        engine::Ref<MapFloorButton> button = &AddRoom(chosen);
        // The return relies on the chosen record together with the pressed button and the key in
        // the run; all three are set here in place of a real push.
        MapWindow::LastSelectedRoomStatus = chosen;
        map->SetTargetButton = button;
        savedKeys.clear();

        hub().MapWindowOpen(true, false);
        StepUntilUsable();

        EXPECT_FALSE(button);
        EXPECT_FALSE(run().RoomStatusList.contains(3));
        // The cleared room is gone and one new room has taken its place under another key.
        EXPECT_EQ(run().RoomStatusList.size(), 1u);
        EXPECT_EQ(run().DestroyEliteCount, c.elitesAfter);
        EXPECT_EQ(run().RoomCount, c.roomsAfter);
        EXPECT_EQ(run().TotalRoomCount, 7);
        // The front element 4 is used up and one new element is added at the back; at difficulty 1
        // that is 0.
        EXPECT_EQ(run().AreaElement_List, (std::vector<int>{6, 0}));
        EXPECT_EQ(savedKeys,
                  (std::vector<std::string>{"InGameData", "UnlockManagerData", "GameSettingData"}));
        const nlohmann::json stored = Stored("InGameData");
        // Read from the stored record and not from the run: the choice and the element value must
        // be cleared before saving, or a continue would enter the finished room again.
        EXPECT_EQ(stored.at("LastSelectedRoomID"), 999);
        EXPECT_EQ(stored.at("ElementValue"), 0.0);
        EXPECT_EQ(stored.at("isResumeDataActive"), true);
        EXPECT_EQ(map->FloorButtonRoot_TargetPos, (engine::Vector2{0.0f, 0.0f}));
    }
}

TEST_F(MapChoiceTest, TheReentryPressesTheChosenRoomsButtonOrLeavesTheMapAsItIs) {
    struct Case {
        int chosenKey;
        bool isEntered;
    };
    AddRoom(Room(13, 0, 999, 0, 1, 4));
    // The key without a button comes first, while the map is still Idle and the chosen record is
    // fresh; after the other case both would already be changed.
    for (const Case& c : {Case{7, false}, Case{4, true}}) {
        SCOPED_TRACE(c.chosenKey);
        run().LastSelectedRoomID = c.chosenKey;
        hub().MapWindowOpen(false, true);
        Frames(1);
        EXPECT_EQ(map->animmode == MapWindow::AnimMode::Selected, c.isEntered);
        EXPECT_EQ(MapWindow::LastSelectedRoomStatus[RoomStatus::kKey], c.isEntered ? 4 : 999);
        EXPECT_EQ(run().LastSelectedRoomID, c.chosenKey);
    }
}

}  // namespace
}  // namespace game
