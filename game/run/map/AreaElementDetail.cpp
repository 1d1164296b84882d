/*
 * Reads an area element's two texts by its id and passes them with the caller's icon to the hub's
 * detail window; the sound and the clearing of the tips happen even when there is no hub.
 */
#include "game/run/map/AreaElementDetail.h"

#include <utility>

#include "game/core/ExcelSheetManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

constexpr int kTapSoundPreset = 0;
constexpr float kDetailIconSize = 128.0f;

}  // namespace

void OpenAreaElementDetail(std::string IconSprite, int SetAreaElement) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kTapSoundPreset);
    }
    FlavorWindow::TipsList.clear();
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    std::string title = texts.GetAreaElementText(SetAreaElement, true);
    std::string text = texts.GetAreaElementText(SetAreaElement, false);
    // The 0 stands where a box entry passes its rarity, and the false where it asks for a get
    // window.
    hub->FlavorWindow_Open(std::move(IconSprite), ColorStorage::ElaseColor, std::move(title), std::move(text),
                           0, false, kDetailIconSize, FlavorWindow::WindowMode::Basic);
}

}  // namespace game
