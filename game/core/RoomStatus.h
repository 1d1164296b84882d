// One room of the current area's map as six integers, kept in the run record by its key so that a
// resumed run rebuilds the same map. The map window writes them; the record only keeps them.
#pragma once

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "game/core/RecordJson.h"

namespace game {

struct RoomStatus {
    static constexpr int kPosition = 0;
    static constexpr int kRoomType = 1;
    static constexpr int kCostElement = 2;  // 0 or 1, or kFree
    static constexpr int kCost = 3;         // the base crystal cost; the price adds its modifiers
    static constexpr int kLevel = 4;
    static constexpr int kKey = 5;  // its key in RoomStatusList, 0 to 19
    static constexpr int kFree = 999;
    static constexpr int kKeyCount = 20;
    static constexpr int kRoomTypeCount = 11;

    std::array<int, 6> values{};

    int& operator[](size_t index) { return values[index]; }
    int operator[](size_t index) const { return values[index]; }
    bool operator==(const RoomStatus&) const = default;
};

using RoomStatusMap = std::map<int, RoomStatus>;

inline void to_json(nlohmann::json& out, const RoomStatus& room) {
    out = room.values;
}

// A room is taken only whole: six integers.
inline bool ReadJsonValue(const nlohmann::json& stored, RoomStatus& room) {
    if (!stored.is_array() || stored.size() != room.values.size()) {
        return false;
    }
    return ReadJsonValue(stored, room.values);
}

// Stored as a list of [key, room] pairs; the map is taken whole or not at all.
inline bool ReadJsonValue(const nlohmann::json& stored, RoomStatusMap& rooms) {
    if (!stored.is_array()) {
        return false;
    }
    RoomStatusMap read;
    for (const nlohmann::json& pair : stored) {
        int key = 0;
        RoomStatus room;
        if (!pair.is_array() || pair.size() != 2 || !ReadJsonValue(pair[0], key) ||
            !ReadJsonValue(pair[1], room)) {
            return false;
        }
        read[key] = room;
    }
    rooms = std::move(read);
    return true;
}

}  // namespace game
