// What the gun and chip formulas read besides the gun itself: the heroine's charms and counters, the
// companion's passives and combo, the run record's counts and the fixed parameter tables. A gun read
// outside a run scene (a template being checked) has neither heroine nor companion: their terms then
// count nothing.
#pragma once

#include <concepts>
#include <cstddef>

#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GunModsStatus.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/ZorizaItemStatus.h"

namespace game {

class ZorizaBase;

namespace gun_terms {

// Entries of the parameter tables, by the number the rules give them.
constexpr float ModParam(size_t entry) {
    return GunModsStatus::WeaponMods[entry];
}
constexpr float CharmParam(size_t entry) {
    return SelkaItemStatus::SelkaMods[entry];
}
constexpr float ChipParam(size_t entry) {
    return ZorizaItemStatus::ZorizaMods[entry];
}
constexpr float LevelPoint(size_t entry) {
    return ZorizaItemStatus::ZorizaStatus_LvUpPoint[entry];
}

// One row of a formula: its value while its condition holds, else nothing.
constexpr float When(bool condition, float value) {
    return condition ? value : 0.0f;
}
// The same for a value that takes a count of her charms to work out: it is counted only while the
// condition holds, since every shot reads every row and few of them hold.
template <std::invocable Value>
float When(bool condition, Value value) {
    return condition ? value() : 0.0f;
}

bool IsHeroineGun(const GunsStatus& gun);
inline bool Charm(int id) {
    return PlayerBase::HeldByHeroine(id);
}
bool Passive(int id);
float ComboCount();
// Companion status level: 0 attack, 1 critical, 2 speed.
float CompanionLevel(int status);
float CursedCharms();
float OverclockCores();
float CharmsHeld();
// The collection bonus in percent; the boss rush has its own totals.
float GunCollectionBonus();
float CharmCollectionBonus();
// The rule of the room being played, -1 while the list is empty.
int CurrentAreaElement();
// The first chain counter when it runs toward the gun's own colour (up for blue, down for red), as a
// positive count; 0 otherwise.
float ChainTowardOwnColour(const GunsStatus& gun, const PlayerBase& heroine);
bool isTeleportAfterAttack();
// The heroine's gauge maximum of one side (0 red, 1 blue), 0 without her.
float GaugeMax(int side);
// Gauge left before the gun's own end: up to the blue end for blue, down to the red end for red, 0
// for every other type.
float GaugeRoom(const GunsStatus& gun);

}  // namespace gun_terms
}  // namespace game
