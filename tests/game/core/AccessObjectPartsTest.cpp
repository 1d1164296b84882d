// The placeholder looks of room objects: every object a room places shows a body standing on the floor
// under the heroine, one look per kind, and the sprites it shows above its body draw over it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ComponentTypes.h"
#include "game/core/AccessObject.h"
#include "game/core/AccessObjectParts.h"
#include "game/core/MapMaker.h"

namespace game {
namespace {

// Catalogue entries that rooms place; the others are empty.
constexpr int kPlacedEntries[] = {4, 5, 6, 7, 8, 9, 10, 14, 15};
// How far below the floor's top a body's foot may reach and still count as inside the slab.
constexpr float kWallThickness = 0.5f;

// Loads the room and object templates straight from the content folder and measures them as
// placed, without running a frame. The constructor builds one room whose floor and spawn markers
// serve the placement test, and Built records what it makes so that the destructor can switch it
// off.
class AccessObjectPartsTest : public ::testing::Test {
protected:
    AccessObjectPartsTest() {
        // The content root and the component types come before the first Built, which needs the
        // one to find a template and the other to give its objects their components.
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        RegisterComponentTypes();
        room = Built("Map/Area_0/Item/Map_Item_0_0", {});
    }
    // Made but never started: a start reads the records, and this test loads the content alone.
    engine::GameObject* Built(const std::string& path, engine::Vector2 at) {
        std::shared_ptr<const engine::Template> source = engine::LoadTemplate(path);
        // A missing template comes back as null, so the caller's ASSERT_TRUE fails under a trace
        // that names the path.
        if (!source) {
            return nullptr;
        }
        engine::GameObject* object = engine::Instantiate(*source, {at.x, at.y, 0.0f}, 0.0f, nullptr);
        made.push_back(object);
        return object;
    }
    // This body runs before the members are destroyed, so the objects are already inactive when
    // the runtime goes.
    ~AccessObjectPartsTest() override {
        for (engine::GameObject* object : made) {
            object->SetActive(false);
        }
    }
    // Casts 10 units straight down against the Ground layer alone, so bodies on other layers do
    // not stop the ray. A miss is reported but does not end the test, since a fatal assertion
    // cannot be used in a function that returns a value.
    static float FloorTopBelow(engine::Vector2 point) {
        engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(point, {0.0f, -1.0f}, 10.0f, engine::LayerMask::GetMask({"Ground"}));
        EXPECT_TRUE(hit);
        return hit.point.y;
    }
    // The body stands on the floor: its foot inside the floor slab, the rest above it.
    static void ExpectStandsOnTheFloor(const engine::GameObject& object) {
        // A fatal failure here leaves this helper only; the caller goes on to its next object.
        // With a floor top at -2, the foot must lie above -2.5 and no higher than -2, and the
        // body's top must be above -2.
        const engine::SpriteRenderer* body = object.GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->sprite.empty());
        EXPECT_LT(body->sortingOrder, 0) << "the heroine's sprites sort from 0 up";
        const engine::Vector3 root = object.transform().position();
        const float floorTop = FloorTopBelow({root.x, root.y});
        const engine::ViewRect box = body->bounds();
        EXPECT_LE(box.min.y, floorTop);
        EXPECT_GT(box.min.y, floorTop - kWallThickness);
        EXPECT_GT(box.max.y, floorTop);
    }

    engine::Runtime runtime;
    std::vector<engine::GameObject*> made;
    engine::GameObject* room = nullptr;
};

TEST_F(AccessObjectPartsTest, EveryPlacedObjectAndTheGateStandOnTheFloorUnderTheHeroine) {
    ASSERT_TRUE(room);
    engine::Transform* gate = room->transform().Find("Gate");
    ASSERT_TRUE(gate);
    {
        SCOPED_TRACE("gate");
        ExpectStandsOnTheFloor(gate->gameObject());
    }
    std::vector<engine::Vector2> spawns;
    for (const MapMaker* marker : room->GetComponentsInChildren<MapMaker>()) {
        if (marker->makertype == MapMaker::MakerType::ObjectSpawn) {
            const engine::Vector3 point = marker->transform().position();
            spawns.push_back({point.x, point.y});
        }
    }
    // Without this, a room that had lost its spawn markers would pass with no object checked.
    ASSERT_FALSE(spawns.empty());
    char path[64];
    for (int entry : kPlacedEntries) {
        // The entry is padded to two digits to match the template names, so 4 becomes
        // PlaceholderMapObject_04.
        std::snprintf(path, sizeof(path), "Templates/MapObjects/PlaceholderMapObject_%02d", entry);
        for (engine::Vector2 spawn : spawns) {
            SCOPED_TRACE(testing::Message() << path << " at " << spawn.x);
            engine::GameObject* object = Built(path, spawn);
            ASSERT_TRUE(object);
            ExpectStandsOnTheFloor(*object);
        }
    }
}

TEST_F(AccessObjectPartsTest, EachKindHasALookOfItsOwn) {
    std::map<AccessObject::AccessType, std::string> lookOfKind;
    std::map<std::string, AccessObject::AccessType> kindOfLook;
    char path[64];
    for (int entry : kPlacedEntries) {
        std::snprintf(path, sizeof(path), "Templates/MapObjects/PlaceholderMapObject_%02d", entry);
        SCOPED_TRACE(path);
        engine::GameObject* object = Built(path, {});
        ASSERT_TRUE(object);
        const AccessObject::AccessType kind = object->GetComponent<AccessObject>()->accesstype;
        const std::string& look = object->GetComponent<engine::SpriteRenderer>()->sprite;
        // emplace leaves an existing entry alone and returns it, so each look is compared with the
        // first one seen for its kind. The second map runs the other way and catches two kinds
        // sharing a look.
        EXPECT_EQ(lookOfKind.emplace(kind, look).first->second, look) << "one kind, one look";
        EXPECT_EQ(kindOfLook.emplace(look, kind).first->second, kind) << "one look, one kind";
    }
    // Nine entries give eight kinds, so two of the entries are of one kind and have to share its
    // look.
    EXPECT_EQ(lookOfKind.size(), 8u);
}

// The item a box offers and a soul pod's character draw nothing until the game names their sprite, and
// then over the body.
TEST_F(AccessObjectPartsTest, TheShownSpritesWaitForTheGameAndDrawOverTheBody) {
    for (const char* entry : {"08", "07"}) {
        SCOPED_TRACE(entry);
        engine::GameObject* object =
            Built(std::string("Templates/MapObjects/PlaceholderMapObject_") + entry, {});
        ASSERT_TRUE(object);
        const int bodyOrder = object->GetComponent<engine::SpriteRenderer>()->sortingOrder;
        for (const char* child : {"ItemSprite", "AddObject_0"}) {
            engine::Transform* shown = object->transform().Find(child);
            // The two templates need not have both children, so a name that is absent is passed
            // over.
            if (!shown) {
                continue;
            }
            SCOPED_TRACE(child);
            const auto* sprite = shown->gameObject().GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(sprite);
            EXPECT_TRUE(sprite->sprite.empty());
            EXPECT_GT(sprite->sortingOrder, bodyOrder);
        }
    }
}

TEST_F(AccessObjectPartsTest, AnObjectThatBringsItsOwnLookKeepsIt) {
    engine::GameObject* object = engine::GameObject::Create("OwnLook");
    // This object does not come from Built, so it is listed by hand for the destructor to switch
    // off.
    made.push_back(object);
    object->AddComponent<AccessObject>()->accesstype = AccessObject::AccessType::Shop;
    auto* own = object->AddComponent<engine::SpriteRenderer>();
    own->sprite = "OwnShop";
    // The parts are added last, when the kind and the renderer are already there; a count of one
    // renderer then shows that they added none of their own.
    object->AddComponent<AccessObjectParts>();
    EXPECT_EQ(object->GetComponents<engine::SpriteRenderer>().size(), 1u);
    EXPECT_EQ(own->sprite, "OwnShop");
}

}  // namespace
}  // namespace game
