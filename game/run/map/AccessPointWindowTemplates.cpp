/*
 * Ties each room object window's build function to the path the hub loads it by, so that a window
 * can be built from code on request.
 */
#include "game/run/map/AccessPointWindowTemplates.h"

#include <string>

#include "engine/assets/Resources.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

// The folder and the name are joined without a separator, so kWindowFolder has to end in its own
// slash.
void Register(const std::string& name, void (*build)(engine::GameObject&)) {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + name, {name, build});
}

}  // namespace

void RegisterAccessPointWindowTemplates() {
    Register("ItemGetWindow", BuildItemGetWindow);
    Register("ShopWindow", BuildShopWindow);
    // The lookup name and the builder's name differ here, so renaming one must not be carried over
    // to the other.
    Register("MaterialStorageWindow", BuildScrapObjWindow);
    Register("WorkBenchWindow", BuildWorkBenchWindow);
    Register("SoulPodWindow", BuildSoulPodWindow);
    Register("ZorizaChipWindow", BuildZorizaChipWindow);
    Register("UnstableCharmWindow", BuildUnstableCharmWindow);
}

}  // namespace game
