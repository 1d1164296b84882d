// Markers of room templates: where the heroine starts, where enemies and the room's object appear.
// Code finds them by searching the scene, each standing for the 2D point of its world position.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "game/core/MapElement.h"

namespace game {

class MapMaker : public engine::Behaviour {
public:
    enum class MakerType { TeleportPoint = 0, EnemySpawn_S = 1, EnemySpawn_L = 2, ObjectSpawn = 3, EventPoint = 4 };

    MakerType makertype = MakerType::TeleportPoint;
    SELKA_FIELDS(makertype)
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::MapMaker::MakerType> {
    static constexpr int value = 5;
};
