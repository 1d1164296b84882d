// What the area map builds from: every area's battle rooms hold the markers a fight needs, inside their
// walls and clear of them, in layouts that differ; the map window's template carries every part the map
// reads, its room button every part a button reads, and the encounter window its buttons and markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/ComponentTypes.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MapMaker.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/MapElementIcon.h"
#include "game/run/map/MapFloorButton.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/LockMaker.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/UI_Pool.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

using MakerType = MapMaker::MakerType;

// The loops run from 0 to 7, so the folders read are Map/Area_0 to Map/Area_7; each of them must
// hold at least one battle room.
constexpr int kAreas = 8;
// The largest ordinary enemy count a room asks for: 8 + 1 above difficulty 7.
constexpr int kLargestEnemyCount = 9;
constexpr float kEnemyBodyRadius = 0.5f;  // the placeholder enemies' hit circle
// The inside of the placeholder room's walls.
constexpr float kInsideHalfWidth = 1.5f;
// Marker heights must lie strictly between this value and the ceiling's, so a marker at exactly
// -2.5 fails.
constexpr float kFloorTop = -2.5f;
constexpr float kCeilingBottom = 1.8f;
// The fewest ordinary-enemy spawns a battle room keeps out of the heroine's sight from any start point.
constexpr int kFewestHiddenSpawns = 3;

// Keeps one room standing at a time in a bare runtime, with no hub around it. Tests go through
// Build for each room, which makes the pointer from the call before stale, and end with Clear. The
// physics queries see whatever stands in the runtime, so a leftover room would change the answers
// for the next one.
class BattleRoomContentTest : public ::testing::Test {
protected:
    // The body runs after the runtime member exists. The content root is set here because the
    // tests load their rooms by folder names relative to it.
    BattleRoomContentTest() {
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        RegisterComponentTypes();
    }
    // One room at the origin at a time: the walls of the one before are gone.
    engine::GameObject* Build(const engine::Template& room) {
        // Clearing comes first because both rooms would stand at the origin, and the old walls
        // would answer the overlap and sight queries meant for the new room.
        Clear();
        current = engine::Instantiate(room);
        return current.get();
    }
    void Clear() {
        // With no room built yet there is nothing to destroy and no step is spent, so the first
        // Build of a test can call this too.
        if (current) {
            engine::Destroy(current.get());
            // The step carries the destruction through before the next room is built or the test
            // ends.
            runtime.Step();
        }
    }
    // The centres of the room's solid pieces, walls and ledges, as the room stands.
    std::set<std::pair<float, float>> SolidCentres(bool mirrored) const {
        // A set makes the result independent of the order of the pieces and merges pieces that
        // share a centre. Sizes are not part of it, so two rooms that differ only in ledge width
        // count as the same layout.
        std::set<std::pair<float, float>> centres;
        for (const engine::BoxCollider2D* piece : current->GetComponentsInChildren<engine::BoxCollider2D>()) {
            const engine::Vector3 at = piece->transform().position();
            // Only x changes sign. Ledges at (-1, 0) and (1, 0) mirror onto themselves and give an
            // equal set, while a lone ledge at (0.5, 0) becomes (-0.5, 0) and makes the sets
            // differ. The comparison is exact, with no tolerance.
            centres.insert({mirrored ? -at.x : at.x, at.y});
        }
        return centres;
    }

    // Declared before the room reference, so it is destroyed after it.
    engine::Runtime runtime;
    engine::Ref<engine::GameObject> current;
};

TEST_F(BattleRoomContentTest, EveryAreaHasBattleRoomsWithTheMarkersAFightNeedsInsideTheWalls) {
    // The queries below see this layer only. That is why the test also requires every box collider
    // of the room to be on it: a wall on another layer would be missed and the marker checks would
    // pass through it.
    const engine::LayerMask ground = engine::LayerMask::GetMask({"Ground"});
    for (int area = 0; area < kAreas; ++area) {
        const std::string folder = "Map/Area_" + std::to_string(area) + "/Battle";
        SCOPED_TRACE(folder);
        // Opened before the folder is loaded, so warnings from loading and from building the rooms
        // both count. Each area gets a fresh capture.
        engine::LogCapture log(engine::LogLevel::Warning);
        const std::vector<std::shared_ptr<const engine::Template>> rooms = engine::LoadTemplateFolder(folder);
        // Without this an empty folder would skip the room loop and pass unchecked.
        ASSERT_FALSE(rooms.empty());
        for (const std::shared_ptr<const engine::Template>& room : rooms) {
            engine::GameObject* built = Build(*room);
            SCOPED_TRACE(built->name());
            EXPECT_TRUE(built->GetComponent<MapElement>());
            // Indexing a kind that never occurred yields 0, so a room lacking a marker kind fails
            // its minimum below.
            std::map<MakerType, int> counts;
            for (const MapMaker* marker : built->GetComponentsInChildren<MapMaker>()) {
                ++counts[marker->makertype];
                const engine::Vector3 point = marker->transform().position();
                SCOPED_TRACE(marker->name());
                EXPECT_LT(std::abs(point.x), kInsideHalfWidth);
                EXPECT_GT(point.y, kFloorTop);
                EXPECT_LT(point.y, kCeilingBottom);
                // Holds for every marker kind, whereas the wider circle below is asked only of
                // enemy spawns, since an enemy needs room for its body.
                EXPECT_FALSE(engine::Physics2D::OverlapPoint({point.x, point.y}, ground));
                const MakerType kind = marker->makertype;
                if (kind == MakerType::EnemySpawn_S || kind == MakerType::EnemySpawn_L) {
                    const engine::Vector2 centre{point.x, point.y};
                    // A spawn at x = 1.2 passes the width check, yet its circle reaches 1.2 + 0.5
                    // = 1.7, beyond the inner wall face at 1.5.
                    EXPECT_FALSE(engine::Physics2D::OverlapCircle(centre, kEnemyBodyRadius, ground))
                        << "an enemy placed here would stand in a wall";
                }
            }
            EXPECT_GE(counts[MakerType::TeleportPoint], 1);
            // One spawn for each enemy of the largest group, so nobody has to share a point.
            EXPECT_GE(counts[MakerType::EnemySpawn_S], kLargestEnemyCount);
            EXPECT_GE(counts[MakerType::EnemySpawn_L], 1);
            EXPECT_GE(counts[MakerType::ObjectSpawn], 2) << "the shop and workbench rooms place two objects";
            for (const auto* piece : built->GetComponentsInChildren<engine::BoxCollider2D>()) {
                EXPECT_EQ(piece->gameObject().layer(), engine::LayerMask::kGroundLayer);
                EXPECT_EQ(piece->gameObject().tag(), "Ground");
            }
        }
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(log.Texts().empty()) << log.Texts().front();
    }
    Clear();
}

// No enemy is placed where the heroine sees it from her start: the ledges must hide some spawns from
// every start point, the room standing either way round, or the room holds no fight.
TEST_F(BattleRoomContentTest, FromEveryStartPointTheLedgesHideSomeSpawns) {
    const engine::LayerMask ground = engine::LayerMask::GetMask({"Ground"});
    for (int area = 0; area < kAreas; ++area) {
        for (const auto& room : engine::LoadTemplateFolder("Map/Area_" + std::to_string(area) + "/Battle")) {
            // Scale 1 is the room as built, -1 the same room flipped left to right. The room is
            // built afresh for each side.
            for (const float side : {1.0f, -1.0f}) {
                engine::GameObject* built = Build(*room);
                // The flip comes before any position is read, so the start and spawn points
                // collected below are the flipped ones.
                built->transform().SetLocalScale({side, 1.0f, 1.0f});
                SCOPED_TRACE(built->name() + (side < 0.0f ? " mirrored" : ""));
                std::vector<engine::Vector2> starts, spawns;
                for (const MapMaker* marker : built->GetComponentsInChildren<MapMaker>()) {
                    const engine::Vector3 at = marker->transform().position();
                    if (marker->makertype == MakerType::TeleportPoint) {
                        starts.push_back({at.x, at.y});
                    } else if (marker->makertype == MakerType::EnemySpawn_S) {
                        spawns.push_back({at.x, at.y});
                    }
                }
                // Exactly three here, where the test above asks for at least one; a different
                // number stops the whole test.
                ASSERT_EQ(starts.size(), 3u);
                for (const engine::Vector2 start : starts) {
                    SCOPED_TRACE(testing::Message() << "from " << start.x);
                    // Counted separately for each start point, so different spawns may be the
                    // hidden ones from different starts. With nine small spawns, up to six may
                    // stay in view.
                    const auto hidden =
                        std::count_if(spawns.begin(), spawns.end(), [&](engine::Vector2 spawn) {
                            // A hit on the ground layer anywhere between spawn and start means
                            // that a wall or ledge blocks the view.
                            return static_cast<bool>(engine::Physics2D::Linecast(spawn, start, ground));
                        });
                    EXPECT_GE(hidden, kFewestHiddenSpawns);
                }
            }
        }
    }
    Clear();
}

// A room drawn twice or mirrored must look different for the draw to be seen at all.
TEST_F(BattleRoomContentTest, EachAreaOffersDifferentLayoutsAndSomeShowTheirMirror) {
    for (int area = 0; area < kAreas; ++area) {
        SCOPED_TRACE(area);
        // A set of layouts: rooms with the same centres collapse into one entry, so its size is
        // the number of distinct layouts and not the number of rooms.
        std::set<std::set<std::pair<float, float>>> layouts;
        bool someLopsided = false;
        for (const auto& room : engine::LoadTemplateFolder("Map/Area_" + std::to_string(area) + "/Battle")) {
            Build(*room);
            layouts.insert(SolidCentres(false));
            // One lopsided room is enough for the area; symmetrical rooms may stand beside it.
            someLopsided = someLopsided || SolidCentres(false) != SolidCentres(true);
        }
        EXPECT_GE(layouts.size(), 2u);
        EXPECT_TRUE(someLopsided);
    }
    Clear();
}

// Works on the map window that the hub fixture supplies, so these tests see the template as the
// hub has built it.
class MapWindowTemplateTest : public HubFixture {
protected:
    MapWindow& Map() { return *hub().mapwindow_p(); }
};

TEST_F(MapWindowTemplateTest, TheMapCarriesEveryPartItReads) {
    MapWindow& map = Map();
    EXPECT_TRUE(map.MainCanvasGroup);
    EXPECT_TRUE(map.MainAnim);
    EXPECT_TRUE(map.MapButton);
    EXPECT_TRUE(map.FloorButtonRoot);
    EXPECT_TRUE(map.Link_Button_Root_Rect);
    EXPECT_TRUE(map.BossLockObj);
    EXPECT_TRUE(map.BreakParticle);
    EXPECT_TRUE(map.MapElementRoot);
    EXPECT_TRUE(map.MapElementIcon_Root);
    EXPECT_TRUE(map.MapElementIconButton);
    EXPECT_TRUE(map.MapElement_FlashRect);
    ASSERT_EQ(map.TokenIconRect.size(), 3u) << "a counter for each crystal element after the first";
    for (const auto& counter : map.TokenIconRect) {
        EXPECT_TRUE(counter);
    }
    // Equal lists alone would also pass if both were empty; the size check that follows rules that
    // out.
    EXPECT_EQ(map.MapElementIcon, ItemResourceStorage::Required().AreaElementIcon);
    EXPECT_EQ(map.MapElementIcon.size(), 19u);
    // Walls and the heroine's body block the sight line; enemies and room objects do not.
    EXPECT_TRUE(map.GroundLayer.Contains(engine::LayerMask::kGroundLayer));
    EXPECT_TRUE(map.GroundLayer.Contains(engine::LayerMask::NameToLayer("Default")));
    EXPECT_FALSE(map.GroundLayer.Contains(engine::LayerMask::kEnemyLayer));
    EXPECT_FALSE(map.GroundLayer.Contains(engine::LayerMask::kAccessObjectLayer));
}

// Line i is activated for the elite at position i + 1 and must reach it from the boss in the centre.
TEST_F(MapWindowTemplateTest, TheFourLinkLinesRunFromTheCentreToTheElitesCorners) {
    MapWindow& map = Map();
    ASSERT_EQ(map.LinkLine.size(), 4u);
    ASSERT_EQ(map.LinkLineImage.size(), 4u);
    // Clockwise from the top left, measured from the map's centre, in the same order as the lines.
    const engine::Vector2 corners[] = {
        {-256.0f, 408.0f}, {256.0f, 408.0f}, {256.0f, -408.0f}, {-256.0f, -408.0f}};
    for (size_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(map.LinkLine[index]);
        EXPECT_FALSE(map.LinkLine[index]->activeSelf()) << "shown only once its elite is on the map";
        // The image has to sit on the line's own object, so that switching the object on or off
        // takes its image along.
        EXPECT_EQ(&map.LinkLineImage[index]->gameObject(), map.LinkLine[index].get());
        const auto& line = engine::RectTransform::Of(*map.LinkLine[index]);
        // The rotation is in degrees, while the sine and cosine below take radians.
        const float angle = map.LinkLine[index]->transform().localRotation() * 3.14159265f / 180.0f;
        const float half = line.size().y / 2.0f;
        const engine::Vector2 up{-std::sin(angle), std::cos(angle)};
        const engine::Vector2 from = line.anchoredPosition() - up * half;
        const engine::Vector2 to = line.anchoredPosition() + up * half;
        // The lower end must be the one at the centre: the same line turned by 180 degrees would
        // look alike but swap the two ends and fail.
        EXPECT_NEAR(from.x, 0.0f, 0.01f);
        EXPECT_NEAR(from.y, 0.0f, 0.01f);
        EXPECT_NEAR(to.x, corners[index].x, 0.01f);
        EXPECT_NEAR(to.y, corners[index].y, 0.01f);
    }
}

TEST_F(MapWindowTemplateTest, ElaseHidesTheMapAndClearingItShowsItAgain) {
    hub().MapWindowOpen(false, false);
    MapWindow& map = Map();
    Frames(1);
    // Confirms the map is visible first, or the later zero would not show that the flag hid it.
    ASSERT_FLOAT_EQ(map.MainCanvasGroup->alpha(), 1.0f);
    map.MainAnim->SetBool("isElase", true);
    Frames(2);
    EXPECT_FLOAT_EQ(map.MainCanvasGroup->alpha(), 0.0f);
    EXPECT_TRUE(map.gameObject().activeSelf()) << "the map stays in the scene while a room is played";
    map.MainAnim->SetBool("isElase", false);
    Frames(2);
    EXPECT_FLOAT_EQ(map.MainCanvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(MapWindowTemplateTest, ARoomButtonComesWithEveryPartWired) {
    MapWindow& map = Map();
    engine::GameObject* created = engine::Instantiate(*map.MapButton);
    auto* button = created->GetComponent<MapFloorButton>();
    ASSERT_TRUE(button);
    // The part must be the copy's own rectangle; a reference still pointing into the template
    // would move nothing on screen.
    EXPECT_EQ(button->MainRect.get(), &engine::RectTransform::Of(*created));
    EXPECT_TRUE(button->MainCanvasGroup);
    EXPECT_TRUE(button->CircleRect);
    EXPECT_TRUE(button->CostFrameRect);
    EXPECT_TRUE(button->CostText);
    EXPECT_TRUE(button->CostImage);
    EXPECT_TRUE(button->RoomIconImage);
    ASSERT_TRUE(button->fillButton);
    EXPECT_EQ(button->fillButton->SendTarget.get(), created);
    // The method is addressed by a string, so the compiler cannot catch a mismatch; a confirmed
    // hold depends on this exact spelling.
    EXPECT_EQ(button->fillButton->SendMethod, "ButtonPush");
    EXPECT_TRUE(button->fillButton->FillImage) << "the hold fill is found by its name";
    EXPECT_EQ(button->MainRect->sizeDelta(), (engine::Vector2{120.0f, 120.0f}));
    EXPECT_EQ(button->CostText->transform().parent(), &button->CostFrameRect->transform())
        << "the label moves with its frame";
}

TEST_F(MapWindowTemplateTest, ElementIconsStandInOneRowOfTheStrip) {
    MapWindow& map = Map();
    std::vector<engine::GameObject*> icons;
    for (int index = 0; index < 4; ++index) {
        icons.push_back(engine::Instantiate(*map.MapElementIconButton, map.MapElementIcon_Root.get()));
        auto* icon = icons.back()->GetComponent<MapElementIcon>();
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->IconImage);
    }
    auto* row = map.MapElementIcon_Root->GetComponent<engine::GridLayoutGroup>();
    ASSERT_TRUE(row);
    // No frame is stepped in this test, so the layout is run by hand before the positions are
    // read.
    row->ArrangeChildren();
    for (size_t index = 1; index < icons.size(); ++index) {
        const auto& before = engine::RectTransform::Of(*icons[index - 1]);
        const auto& after = engine::RectTransform::Of(*icons[index]);
        // Equal heights keep the icons in one row, and strictly growing x keeps them in creation
        // order without two on the same spot.
        EXPECT_FLOAT_EQ(after.anchoredPosition().y, before.anchoredPosition().y);
        EXPECT_GT(after.anchoredPosition().x, before.anchoredPosition().x);
    }
}

TEST_F(MapWindowTemplateTest, TheEncounterWindowCarriesItsFramesButtonsAndLockMarkers) {
    EncountWindow& window = *hub().encountwindow_p();
    EXPECT_TRUE(window.canvasgroup);
    EXPECT_TRUE(window.MainAnim);
    EXPECT_TRUE(window.MapElementImage);
    ASSERT_EQ(window.BG_Frame_Rect.size(), 3u);
    for (const auto& frame : window.BG_Frame_Rect) {
        EXPECT_TRUE(frame);
    }
    // Found by its path of object names, so renaming the button or its label in the template fails
    // here.
    const engine::Transform* fight = window.transform().Find("FightButton/Label");
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->gameObject().GetComponent<engine::Text>()->text(), "Fight");
    EXPECT_TRUE(window.transform().Find("PauseButton"));

    ASSERT_TRUE(window.uiPool);
    // Guards the front() call below, which needs at least one entry.
    ASSERT_FALSE(window.uiPool->PrePoolObj.empty());
    // The pool's first template is the one that must be a lock marker; later entries are not
    // checked.
    engine::GameObject* marker = engine::Instantiate(*window.uiPool->PrePoolObj.front());
    auto* lock = marker->GetComponent<LockMaker>();
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->image);
    ASSERT_TRUE(lock->Rect);
    EXPECT_EQ(lock->Rect->sizeDelta(), (engine::Vector2{128.0f, 128.0f}));
}

}  // namespace
}  // namespace game
