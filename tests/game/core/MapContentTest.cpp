// The room templates of the content folder: every room the game builds by path loads whole, stands
// walled on the ground layer, holds the markers its builders need, at the points the content gives, and
// lies with its room objects inside what the camera shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/ComponentTypes.h"
#include "game/core/MapMaker.h"
#include "tests/support/CameraView.h"

namespace game {
namespace {

using MakerType = MapMaker::MakerType;

std::vector<std::string> RoomPaths() {
    std::vector<std::string> paths;
    for (int area = 0; area <= 7; ++area) {
        const std::string folder = "Map/Area_" + std::to_string(area);
        for (int index = 0; index <= 9; ++index) {
            paths.push_back(folder + "/Item/Map_Item_" + std::to_string(area) + "_" + std::to_string(index));
        }
        paths.push_back(folder + "/Boss/Map_Boss_0");
    }
    paths.push_back("Map/Area_7/Boss/Map_Boss_0B");
    for (int step = 0; step <= 9; ++step) {
        paths.push_back("Map/Area_Tutorial/Map_Tutorial_" + std::to_string(step));
    }
    return paths;
}

bool IsLeftThroughAGate(const std::string& path) {
    const std::vector<std::string> gatedTutorials = {"Map/Area_Tutorial/Map_Tutorial_0",
                                                     "Map/Area_Tutorial/Map_Tutorial_4",
                                                     "Map/Area_Tutorial/Map_Tutorial_8"};
    return path.find("/Item/") != std::string::npos ||
           std::find(gatedTutorials.begin(), gatedTutorials.end(), path) != gatedTutorials.end();
}

// Every room above and the battle rooms, which the area map's tests look at more closely.
std::vector<std::string> EveryRoomPath() {
    std::vector<std::string> paths = RoomPaths();
    for (int area = 0; area <= 7; ++area) {
        for (int layout = 0; layout <= 4; ++layout) {
            paths.push_back("Map/Area_" + std::to_string(area) + "/Battle/Map_Battle_" +
                            std::to_string(area) + "_" + std::to_string(layout));
        }
    }
    return paths;
}

bool InsideView(engine::Vector3 point) {
    return testsupport::InsideCameraView(point.x, point.y);
}

// The corners of a box as it stands in the world.
std::vector<engine::Vector3> Corners(const engine::BoxCollider2D& box) {
    std::vector<engine::Vector3> corners;
    for (const float sideX : {-0.5f, 0.5f}) {
        for (const float sideY : {-0.5f, 0.5f}) {
            const engine::Vector2 local =
                box.offset() + engine::Vector2{sideX * box.size().x, sideY * box.size().y};
            corners.push_back(box.transform().TransformPoint({local.x, local.y, 0.0f}));
        }
    }
    return corners;
}

class MapContentTest : public ::testing::Test {
protected:
    MapContentTest() {
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        RegisterComponentTypes();
    }
    // The room as a room loader builds it, at the origin.
    engine::GameObject* Build(const std::string& path) {
        std::shared_ptr<const engine::Template> room = engine::LoadTemplate(path);
        return room ? engine::Instantiate(*room) : nullptr;
    }

    engine::Runtime runtime;
};

TEST_F(MapContentTest, EveryRoomLoadsWithItsMarkersAndWalls) {
    const std::vector<std::string> paths = RoomPaths();
    ASSERT_EQ(paths.size(), 99u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::LogCapture log(engine::LogLevel::Warning);
        engine::GameObject* room = Build(path);
        ASSERT_TRUE(room);
        EXPECT_TRUE(log.Texts().empty()) << log.Texts().front();
        EXPECT_EQ(room->name(), path.substr(path.rfind('/') + 1));
        EXPECT_TRUE(room->GetComponent<MapElement>());

        std::map<MakerType, int> markers;
        for (const MapMaker* marker : room->GetComponentsInChildren<MapMaker>()) {
            ++markers[marker->makertype];
        }
        // The prologue's longest enemy list is seven; a first story room places two objects.
        EXPECT_EQ(markers, (std::map<MakerType, int>{{MakerType::TeleportPoint, 3},
                                                     {MakerType::EnemySpawn_S, 7},
                                                     {MakerType::EnemySpawn_L, 1},
                                                     {MakerType::ObjectSpawn, 2}}));
        EXPECT_EQ(room->transform().Find("Gate") != nullptr, IsLeftThroughAGate(path))
            << "item rooms and the prologue's steps without enemies are left through their gate";
        int walls = 0;
        for (const engine::BoxCollider2D* wall : room->GetComponentsInChildren<engine::BoxCollider2D>()) {
            if (wall->isTrigger()) {
                continue;  // the gate's
            }
            EXPECT_EQ(wall->gameObject().layer(), engine::LayerMask::kGroundLayer);
            ++walls;
        }
        EXPECT_EQ(walls, 4);
        // Hidden before it goes, so that its gate never starts: a start reads the records, and this
        // test loads the content alone.
        room->SetActive(false);
        engine::Destroy(room);
        runtime.Step();
    }
}

// The inside spans x -1.5 to 1.5 and y -2.5 to 1.8; the final boss's second room puts the heroine at
// (-0.76, -0.84) and sets her on the floor below, 1.66 units down.
TEST_F(MapContentTest, TheRoomIsClosedByItsWallsAndItsMarkersStandInside) {
    Build("Map/Area_7/Boss/Map_Boss_0B");
    const engine::LayerMask ground = engine::LayerMask::GetMask({"Ground"});
    struct Case {
        engine::Vector2 from, direction;
        float distance;
    };
    const Case cases[] = {
        {{-0.76f, -0.84f}, {0.0f, -1.0f}, 1.66f}, {{0.0f, 0.0f}, {0.0f, 1.0f}, 1.8f},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, 1.5f},       {{0.0f, 0.0f}, {-1.0f, 0.0f}, 1.5f},
        {{0.0f, -2.4f}, {0.0f, -1.0f}, 0.1f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.direction.x << "," << test.direction.y);
        engine::RaycastHit2D hit = engine::Physics2D::Raycast(test.from, test.direction, 10.0f, ground);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.distance, test.distance, 1e-4f);
    }
    for (const MapMaker* marker : engine::FindObjectsOfType<MapMaker>()) {
        const engine::Vector3 point = marker->transform().position();
        SCOPED_TRACE(marker->name());
        EXPECT_LT(std::abs(point.x), 1.5f);
        EXPECT_GT(point.y, -2.5f);
        EXPECT_LT(point.y, 1.8f);
        EXPECT_FALSE(engine::Physics2D::OverlapPoint({point.x, point.y}, ground));
    }
}

TEST_F(MapContentTest, MarkersStandAtTheirContentPoints) {
    Build("Map/Area_Tutorial/Map_Tutorial_3");
    std::map<MakerType, std::vector<std::pair<float, float>>> points;
    for (const MapMaker* marker : engine::FindObjectsOfType<MapMaker>()) {
        const engine::Vector3 point = marker->transform().position();
        points[marker->makertype].push_back({point.x, point.y});
    }
    using Points = std::vector<std::pair<float, float>>;
    EXPECT_EQ(points[MakerType::TeleportPoint], (Points{{-0.8f, -2}, {0, -2}, {0.8f, -2}}));
    // The first, where a boss appears, in the middle of the top row.
    EXPECT_EQ(points[MakerType::EnemySpawn_S], (Points{{0, 1.2f},
                                                       {-0.9f, 1.2f},
                                                       {0.9f, 1.2f},
                                                       {-0.9f, 0.5f},
                                                       {0.9f, 0.5f},
                                                       {-0.9f, -0.2f},
                                                       {0.9f, -0.2f}}));
    EXPECT_EQ(points[MakerType::EnemySpawn_L], (Points{{0, 0.4f}}));
    // Room objects sit low enough that their access box takes in the floor she lands on.
    EXPECT_EQ(points[MakerType::ObjectSpawn], (Points{{-0.4f, -2.4f}, {0.4f, -2.4f}}));
}

// Every wall, ledge, marker and room object of every room is where the camera shows it: a room object
// stands at each object spawn as the room builder puts it, with its access box.
TEST_F(MapContentTest, EveryRoomWithItsObjectsLiesInsideTheCameraView) {
    const std::shared_ptr<const engine::Template> roomObject =
        engine::LoadTemplate("Templates/MapObjects/PlaceholderAccessObject");
    ASSERT_TRUE(roomObject);
    const std::vector<std::string> paths = EveryRoomPath();
    ASSERT_EQ(paths.size(), 139u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::GameObject* room = Build(path);
        ASSERT_TRUE(room);
        int objects = 0;
        for (const MapMaker* marker : room->GetComponentsInChildren<MapMaker>()) {
            SCOPED_TRACE(marker->name());
            EXPECT_TRUE(InsideView(marker->transform().position()));
            if (marker->makertype == MakerType::ObjectSpawn) {
                engine::GameObject* object = engine::Instantiate(*roomObject, room);
                object->transform().SetPosition(marker->transform().position());
                ++objects;
            }
        }
        ASSERT_EQ(objects, 2);
        int boxes = 0;
        for (const engine::BoxCollider2D* box : room->GetComponentsInChildren<engine::BoxCollider2D>()) {
            SCOPED_TRACE(box->gameObject().name());
            for (const engine::Vector3& corner : Corners(*box)) {
                EXPECT_TRUE(InsideView(corner)) << corner.x << ", " << corner.y;
            }
            ++boxes;
        }
        EXPECT_GE(boxes, 4 + 2) << "the walls and the room objects' access boxes";
        room->SetActive(false);
        engine::Destroy(room);
        runtime.Step();
    }
}

}  // namespace
}  // namespace game
