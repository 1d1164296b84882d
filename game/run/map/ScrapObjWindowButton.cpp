/*
 * Opens the details of the gun a trash box slot holds, found by the slot's element and rolled ID.
 * ButtonPush picks the element's template list through GunTemplates, probes the entry and hands
 * its GunsStatus to the weapon window.
 */
#include "game/run/map/ScrapObjWindowButton.h"

#include "engine/core/Log.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/TextNumbers.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WeaponWindow.h"

namespace game {
namespace {

constexpr int kButtonSoundPreset = 0;
constexpr int kDetailPanel = 0;

}  // namespace

const std::vector<engine::Template>* ScrapObjWindowButton::GunTemplates(int element) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    switch (element) {
        case 0:
            return &catalogue.ObjList_RedGun;
        case 1:
            return &catalogue.ObjList_BlueGun;
        default:
            return nullptr;
    }
}

// The details are read from a catalogue copy, since the offered gun does not exist until it is taken.
void ScrapObjWindowButton::ButtonPush() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
    const std::vector<engine::Template>* guns = GunTemplates(ItemTypeID);
    if (!guns) {
        engine::Log::Warning("ScrapObjWindowButton: no gun of type " + IntegerText(ItemTypeID));
        return;
    }
    CatalogueProbe probe(*guns, ItemID);
    const GunsStatus* gun = probe.Get<GunsStatus>();
    // A probe without a GunsStatus leaves the window null as well, so both failures end in the one
    // check below, before anything is shown.
    WeaponWindow* window = gun ? MainUI_Root::Required().weaponwindow_p() : nullptr;
    if (!window) {
        return;
    }
    // Activation waits until both the gun and the window are known, so a failed lookup never
    // brings up an empty window.
    window->gameObject().SetActive(true);
    window->WindowOpen(kDetailPanel, *gun, WeaponWindow::WindowType::Inspector, false);
}

}  // namespace game
