// Item-parameter command lookup over the four command tables, with their compile-time coverage checks.
#include "game/core/ItemParamCommands.h"

#include <array>
#include <iterator>
#include <span>

#include "game/core/GunModsStatus.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/ZorizaItemStatus.h"

namespace game {

namespace {

using namespace param_commands;

// True when the commands name every entry of a table of `size` entries exactly once.
template <size_t N>
constexpr bool CoversEveryEntryOnce(const ParamCommand (&commands)[N], size_t size) {
    // Equal length, entries in range and no repeat together prove full coverage: entries 0, 2, 2
    // for a table of three fail at the second 2.
    if (N != size) {
        return false;
    }
    std::array<bool, N> seen{};
    for (const ParamCommand& command : commands) {
        // The range tests come first so that seen is indexed only from 0 to N - 1.
        if (command.entry < 0 || static_cast<size_t>(command.entry) >= N || seen[command.entry]) {
            return false;
        }
        seen[command.entry] = true;
    }
    return true;
}

// A value added to a table without its command stops the build here, and ItemParamCommandValue
// relies on that when it indexes by entry.
static_assert(CoversEveryEntryOnce(kWeaponModsCommands, std::size(GunModsStatus::WeaponMods)));
static_assert(CoversEveryEntryOnce(kZorizaModsCommands, std::size(ZorizaItemStatus::ZorizaMods)));
static_assert(CoversEveryEntryOnce(kZorizaStatusCommands, ZorizaItemStatus::ZorizaStatus_LvUpPoint.size()));
static_assert(CoversEveryEntryOnce(kSelkaModsCommands, std::size(SelkaItemStatus::SelkaMods)));

// Views only, nothing is copied; a command's entry is an index into the values of the same row.
struct ParamTable {
    std::span<const ParamCommand> commands;
    std::span<const float> values;
};

constexpr std::array<ParamTable, 4> kParamTables = {{
    {kWeaponModsCommands, GunModsStatus::WeaponMods},
    {kZorizaModsCommands, ZorizaItemStatus::ZorizaMods},
    {kZorizaStatusCommands, ZorizaItemStatus::ZorizaStatus_LvUpPoint},
    {kSelkaModsCommands, SelkaItemStatus::SelkaMods},
}};

// A command number shows one entry only, whichever table it is in.
constexpr bool NoCommandTwice() {
    for (size_t a = 0; a < kParamTables.size(); ++a) {
        const auto& firstTable = kParamTables[a].commands;
        for (size_t i = 0; i < firstTable.size(); ++i) {
            for (size_t b = a; b < kParamTables.size(); ++b) {
                const auto& secondTable = kParamTables[b].commands;
                // In its own table the scan starts after i, so a command is not compared with
                // itself; in a later table it starts at 0.
                for (size_t j = b == a ? i + 1 : 0; j < secondTable.size(); ++j) {
                    if (firstTable[i].command == secondTable[j].command) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}
static_assert(NoCommandTwice());

}  // namespace

// NoCommandTwice allows one match at most, so table order does not affect the result. An unknown
// command gives nullopt, which stays distinct from a stored 0.
std::optional<float> ItemParamCommandValue(int command) {
    for (const ParamTable& table : kParamTables) {
        for (const ParamCommand& entry : table.commands) {
            if (entry.command == command) {
                return table.values[static_cast<size_t>(entry.entry)];
            }
        }
    }
    return std::nullopt;
}

}  // namespace game
