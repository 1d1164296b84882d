/*
 * Looks up a login bonus currency by its kind number and resolves its icon.
 */
#include "game/ui/hub/LoginBonusKind.h"

#include <array>

#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"

namespace game {
namespace {

// The kind is the index, so the order matters: kind 1 pays through Core_Pure_Add and has texts 56
// and 91 and icon 7.
constexpr std::array<LoginBonusKind, 3> kKinds = {{
    {&MainManager::Scrap_Pure_Add, 55, 90, 6},
    {&MainManager::Core_Pure_Add, 56, 91, 7},
    {&MainManager::Core_Unstable_Add, 97, 92, 8},
}};

}  // namespace

const LoginBonusKind* FindLoginBonusKind(int kind) {
    if (kind < 0 || static_cast<size_t>(kind) >= kKinds.size()) {
        return nullptr;
    }
    return &kKinds[static_cast<size_t>(kind)];
}

std::string LoginBonusKindIcon(const LoginBonusKind& kind) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, kind.icon);
}

}  // namespace game
