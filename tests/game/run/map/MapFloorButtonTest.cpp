// A room button on the shown map: its pop-in and enlargement run on real time at their speeds, its
// label follows the room's price unless the room is free, a press reaches the map, and the break takes
// about 2.7 real seconds, announcing the boss only for the elite that completes the unlock.
#include "game/run/map/MapFloorButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/CutInUI.h"
#include "tests/game/flow/SilentSoundClip.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 1000.0;
constexpr int kBattleKind = 0;
constexpr int kEliteKind = 1;
constexpr int kLongClip = 48000 * 10;

RoomStatus Room(int position, int kind, int element, int cost, int key) {
    RoomStatus room;
    room.values = {position, kind, element, cost, 3, key};
    return room;
}

class MapFloorButtonTest : public HubFixture {
protected:
    MapFloorButtonTest() {
        RemoveBootLoader();
        hub().MapWindowOpen(false, false);
        map = hub().mapwindow.get();
        runtime->Step(kFrame);             // the map lays itself out on its first frame
        engine::Time::SetTimeScale(0.0f);  // as around rooms: every motion here is on real time
    }
    static InGameDataManager& run() { return InGameDataManager::Required(); }
    MapFloorButton& NewButton(const RoomStatus& room) {
        engine::GameObject* object = engine::Instantiate(*map->MapButton, map->FloorButtonRoot.get());
        auto* button = object->GetComponent<MapFloorButton>();
        button->mapwindow = map;
        button->ButtonID = room[RoomStatus::kKey];
        button->MainRect->SetAnchoredPosition(MapWindow::ButtonPosList[static_cast<size_t>(room[0])]);
        button->CostText->SetText("Lv3");
        run().RoomStatusList[button->ButtonID] = room;
        return *button;
    }
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            runtime->Step(kFrame);
        }
    }
    static float Scale(const MapFloorButton& button) { return button.MainRect->transform().localScale().x; }
    static bool Playing(int id, float pitch) {
        bool found = false;
        SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
            found = found ||
                    (voice.gameObject().activeSelf() && voice.clip() != nullptr &&
                     voice.clip()->name() == "SE_" + std::to_string(id) && voice.Audio->pitch() == pitch);
        });
        return found;
    }
    static bool Flashing() {
        const ScreenEffectManager& effects = ScreenEffectManager::Required();
        return effects.FlashImage && effects.FlashImage->enabled();
    }
    // Breaks a button whose room the map has just counted, and plays the whole sequence out.
    void BreakWhole(MapFloorButton& button, const RoomStatus& room) {
        button.BreakSet();
        button.ButtonBreak(room);
        Seconds(2.8);
    }
    void ShowLinkLines() {
        for (const engine::Ref<engine::GameObject>& line : map->LinkLine) {
            line->SetActive(true);
        }
    }

    MapWindow* map = nullptr;
};

TEST_F(MapFloorButtonTest, ANewButtonPopsInWithinAboutPoint87RealSeconds) {
    MapFloorButton& button = NewButton(Room(5, 4, 0, 25, 1));
    EXPECT_FLOAT_EQ(Scale(button), 0.0f);
    Seconds(0.85);  // sqrt(3) of distance at 2 a second: 0.866 s
    EXPECT_NEAR(Scale(button), 0.85f * 2.0f / 1.7320508f, 0.01f);
    Seconds(0.02);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);  // it stops on the target
}

TEST_F(MapFloorButtonTest, APressReachesTheMapAndTheButtonThenGrowsTo150InAbout1Point29Seconds) {
    MapFloorButton& button = NewButton(Room(5, 4, 0, 25, 1));
    Seconds(1.0);
    // Short of crystals, so that the map's choice stops at its price check.
    run().ElementCrystal = {0, 0};
    button.gameObject().SendMessage("ButtonPush");  // what the confirmed hold sends
    EXPECT_FLOAT_EQ(button.SizeAnimSpeed, 200.0f);
    EXPECT_EQ(map->SetTargetButton.get(), &button);

    button.onSizeEffect = true;
    Seconds(1.28);  // 149 x sqrt(3) of distance at 200 a second: 1.290 s
    EXPECT_NEAR(Scale(button), 1.0f + 1.28f * 200.0f / 1.7320508f, 0.5f);
    EXPECT_LT(Scale(button), 150.0f);
    Seconds(0.02);
    EXPECT_FLOAT_EQ(Scale(button), 150.0f);
}

TEST_F(MapFloorButtonTest, ThePriceLabelFollowsTheCurrentPriceExceptForAFreeRoom) {
    struct Case {
        int element;
        int areaElement;
        const char* label;
    };
    // Area element 5 takes 30 % off alpha rooms and 6 off beta rooms: floor(0.7 x 20) = 14.
    const Case cases[] = {{0, 0, "20"}, {0, 5, "14"}, {1, 5, "20"}, {1, 6, "14"}, {999, 5, "Lv3"}};
    for (const Case& c : cases) {
        MapFloorButton& button = NewButton(Room(5, 4, c.element, 20, 1));
        run().AreaElement_List = {c.areaElement, 0};
        button.CostReload();
        EXPECT_EQ(button.CostText->text(), c.label) << "element " << c.element << " area " << c.areaElement;
        engine::Destroy(&button.gameObject());
    }

    // A button whose record is gone keeps what it shows.
    MapFloorButton& orphan = NewButton(Room(6, 5, 0, 20, 2));
    run().RoomStatusList.erase(2);
    orphan.CostReload();
    EXPECT_EQ(orphan.CostText->text(), "Lv3");
}

TEST_F(MapFloorButtonTest, ABreakLastsAbout2Point7RealSecondsThenTheButtonIsGone) {
    GiveSilentSound(6, kLongClip);
    GiveSilentSound(7, kLongClip);
    ShowLinkLines();
    const RoomStatus room = Room(7, kBattleKind, 999, 0, 3);
    MapFloorButton& button = NewButton(room);
    engine::Ref<engine::GameObject> object = &button.gameObject();
    // As in the map's return: the map holds the broken button's scroll while it breaks.
    map->animmode = MapWindow::AnimMode::ZoomEnd;
    map->FloorButtonRoot_TargetPos = {10.0f, -20.0f};
    map->Link_Button_Root_Rect->SetAnchoredPosition({10.0f, -20.0f});
    button.BreakSet();
    EXPECT_FLOAT_EQ(Scale(button), 150.0f);
    button.ButtonBreak(room);
    EXPECT_FALSE(button.MainCanvasGroup->interactable);
    EXPECT_FALSE(button.MainCanvasGroup->blocksRaycasts);
    EXPECT_EQ(button.RectList.size(), button.gameObject().children().size());
    EXPECT_EQ(button.transform().GetSiblingIndex(), map->FloorButtonRoot->transform().childCount() - 1);

    for (size_t piece = 0; piece < button.RectList.size(); ++piece) {
        EXPECT_LE(std::abs(button.BreakPosList[piece].x), 200.0f);
        EXPECT_LE(std::abs(button.BreakPosList[piece].y), 200.0f);
        EXPECT_GE(button.BreakSpeedList[piece], 50.0f);
        EXPECT_LE(button.BreakSpeedList[piece], 100.0f);
    }

    Seconds(2.69);
    ASSERT_TRUE(object);
    EXPECT_TRUE(MapFloorButton::BreakAnim);
    EXPECT_TRUE(button.isBreak);
    EXPECT_TRUE(Playing(6, 1.4f));
    EXPECT_TRUE(Playing(7, 1.3f));
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);  // shrunk back while it broke
    const engine::Vector2 particle =
        map->BreakParticle->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(particle.x, 10.0f + MapWindow::ButtonPosList[7].x);
    EXPECT_FLOAT_EQ(particle.y, -20.0f + MapWindow::ButtonPosList[7].y);

    Seconds(0.06);
    EXPECT_FALSE(object);
    EXPECT_FALSE(MapFloorButton::BreakAnim);
    // Not an elite: no flash and every link line stays.
    EXPECT_FALSE(Flashing());
    for (const engine::Ref<engine::GameObject>& line : map->LinkLine) {
        EXPECT_TRUE(line->activeSelf());
    }
}

TEST_F(MapFloorButtonTest, OnlyTheFourthClearedEliteAnnouncesAndUnlocksTheBoss) {
    GiveSilentSound(13, kLongClip);
    const std::string announcement = ExcelSheetManager::Required().LanguageTextSearch(251, false);
    // Elites stand at positions 4, 3, 2, 1; the map counts the cleared elite before the break starts.
    for (int cleared = 1; cleared <= 4; ++cleared) {
        SCOPED_TRACE("elite " + std::to_string(cleared));
        ShowLinkLines();
        CutInUI* cutin = hub().cutinui_p();
        cutin->NextText.clear();
        cutin->gameObject().SetActive(false);
        const int position = 5 - cleared;
        const RoomStatus room = Room(position, kEliteKind, 999, 0, cleared);
        MapFloorButton& button = NewButton(room);
        run().DestroyEliteCount = cleared;
        BreakWhole(button, room);

        EXPECT_TRUE(Flashing());
        for (int line = 0; line < static_cast<int>(map->LinkLine.size()); ++line) {
            EXPECT_EQ(map->LinkLine[static_cast<size_t>(line)]->activeSelf(), line != position - 1) << line;
        }
        const bool unlocks = cleared == 4;
        EXPECT_EQ(Playing(13, 1.3f), unlocks);
        EXPECT_EQ(cutin->gameObject().activeSelf() && cutin->NextText == announcement, unlocks);
        EXPECT_EQ(map->BossLockObj->activeSelf(), !unlocks);
    }
}

TEST_F(MapFloorButtonTest, AButtonGoneMidBreakNeverLeavesTheMapWaiting) {
    const RoomStatus room = Room(7, kBattleKind, 999, 0, 3);
    MapFloorButton& button = NewButton(room);
    button.ButtonBreak(room);
    Seconds(1.0);
    ASSERT_TRUE(MapFloorButton::BreakAnim);
    engine::Destroy(&button.gameObject());
    Seconds(0.01);
    EXPECT_FALSE(MapFloorButton::BreakAnim);
}

}  // namespace
}  // namespace game
