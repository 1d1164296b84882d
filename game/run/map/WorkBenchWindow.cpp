#include "game/run/map/WorkBenchWindow.h"

#include "game/core/AccessObject.h"
#include "game/core/TextNumbers.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {

void WorkBenchWindow::WindowOpen(AccessObject* SetAccessObject) {
    if (OpenFor(SetAccessObject) && SetAccessObject) {
        SetText(UseCountText, IntegerText(SetAccessObject->UseCount));
    }
}

}  // namespace game
