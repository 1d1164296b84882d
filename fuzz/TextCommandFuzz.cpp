// Text tables are content that translators edit: any text must expand without a fault, whatever its
// at-signs hold, and a text without an at-sign comes back unchanged. The commands read the records of a
// game booted on a fresh folder.
#include <string>

#include "fuzz/BootedGame.h"
#include "fuzz/FuzzTargets.h"
#include "game/core/ExcelSheetManager.h"
#include "game/ui/hub/FlavorWindow.h"

namespace fuzz {
namespace {

// Callers add a few levels at most (an upgrade's preview); the first byte covers that range.
constexpr int kAddCountRange = 8;

}  // namespace

bool FuzzTextCommand(std::string_view input) {
    if (input.empty()) {
        return true;
    }
    int addCount = static_cast<unsigned char>(input.front()) % kAddCountRange;
    std::string text(input.substr(1));
    BootedGame::BootKept();
    game::ExcelSheetManager* texts = game::ExcelSheetManager::Instance.get();
    if (texts == nullptr) {
        return ReportBrokenInvariant("the boot made no text service");
    }
    std::string expanded = texts->CommandCheck(text, addCount);
    // A tip command queues its tip for the window's next opening; none opens here, so the kept game
    // drops them and stays as the boot left it.
    game::FlavorWindow::TipsList.clear();
    if (text.find('@') == std::string::npos && expanded != text) {
        return ReportBrokenInvariant("a text without commands changed in expansion");
    }
    return true;
}

}  // namespace fuzz
