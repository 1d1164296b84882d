// The save root registers itself, stays across scene loads and restarts the save icon per save.
#include "game/core/DataSaveRoot.h"

#include <array>

#include "game/core/ExcelSheetManager.h"

namespace game {

using namespace engine;

namespace {

// Interface text of each save kind, by SaveMode value; 0 where the kind has no text.
constexpr std::array<int, 8> kSaveModeTextID = {0, 135, 136, 137, 138, 139, 140, 625};

}  // namespace

void DataSaveRoot::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    DontDestroyOnLoad(&gameObject());
}

void DataSaveRoot::SaveIconPop(SaveMode SetSaveMode) {
    if (SetSaveMode == SaveMode::None || !SaveIcon) {
        return;
    }
    SaveIcon->SetActive(false);
    SaveIcon->SetActive(true);
    auto kind = static_cast<size_t>(SetSaveMode);
    if (!SaveIconText || kind >= kSaveModeTextID.size()) {
        return;
    }
    SaveIconText->SetText(ExcelSheetManager::Required().LanguageTextSearch(kSaveModeTextID[kind], false));
}

}  // namespace game
