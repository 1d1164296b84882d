// The gate lock across a room replacement: the next room is built and started while the previous one
// still stands, and the previous room's objects go at the end of a later frame. Their going must not
// open the new room's gate, yet a new room that locks nothing starts open.
#include "game/core/AccessObject.h"

#include <gtest/gtest.h>

#include "tests/game/core/AccessObjectFixture.h"

namespace game {
namespace {

constexpr const char* kItemRoom = "Map/Area_0/Item/Map_Item_0_0";

class AccessObjectGateLockTest : public AccessObjectFixture {
protected:
    struct Room {
        engine::GameObject* layout = nullptr;
        engine::GameObject* object = nullptr;
    };

    // The room's layout (with its gate) under the map root, and its one placed object, if any.
    Room Build(int entry) {
        Room room;
        room.layout =
            engine::Instantiate(*engine::LoadTemplate(kItemRoom), MapManager::Required().MapRoot.get());
        MapManager::Required().InstantMap = room.layout;
        if (entry >= 0) {
            room.object = &Place(entry, {-1.5f, -2.0f}).gameObject();
        }
        Frames(1);
        return room;
    }
    void Remove(const Room& room) {
        engine::Destroy(room.layout);
        if (room.object) {
            engine::Destroy(room.object);
        }
        Frames(1);
    }
    AccessObject& GateOf(const Room& room) {
        return *room.layout->transform().Find("Gate")->gameObject().GetComponent<AccessObject>();
    }
};

TEST_F(AccessObjectGateLockTest, TheOldRoomGoingAfterTheNewRoomLockedKeepsTheNewGateLocked) {
    const Room old = Build(kShop);
    ASSERT_TRUE(AccessObject::isGateLock);
    const Room next = Build(kWorkBench);
    Remove(old);
    EXPECT_TRUE(AccessObject::isGateLock);

    StandOn(GateOf(next));
    Tap();
    EXPECT_TRUE(PopUpShown()) << "the new room's gate still refuses";
    EXPECT_FALSE(heroine().isEvent);
}

TEST_F(AccessObjectGateLockTest, ANewRoomThatLocksNothingStartsOpenOnceTheOldRoomIsGone) {
    for (int nextObject : {-1, kTrashBox}) {
        SCOPED_TRACE(nextObject);
        const Room old = Build(kShop);
        ASSERT_TRUE(AccessObject::isGateLock);
        const Room next = Build(nextObject);
        Remove(old);
        EXPECT_FALSE(AccessObject::isGateLock);
        Remove(next);
    }
}

TEST_F(AccessObjectGateLockTest, AnObjectOfTheRoomGoingWhileItsLockerStaysKeepsTheGateLocked) {
    const Room room = Build(kShop);
    AccessObject& trashBox = Place(kTrashBox, {1.5f, -2.0f});
    engine::Destroy(&trashBox.gameObject());
    Frames(1);
    EXPECT_TRUE(AccessObject::isGateLock);
    Remove(room);
    EXPECT_FALSE(AccessObject::isGateLock);
}

}  // namespace
}  // namespace game
