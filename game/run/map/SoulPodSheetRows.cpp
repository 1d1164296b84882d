/*
 * Both lookups share one path: row 0 becomes event 2, and without the sheet manager either one
 * answers null.
 */
#include "game/run/map/SoulPodSheetRows.h"

#include "game/core/ExcelSheetManager.h"

namespace game::soul_pod_sheet {

const SoulPodSheetParam* Row(int row) {
    return EventRow(row + kFirstEventID);
}

const SoulPodSheetParam* EventRow(int eventId) {
    const ExcelSheetManager* texts = ExcelSheetManager::Instance.get();
    return texts ? texts->soulpodsheet.RowOf(eventId) : nullptr;
}

}  // namespace game::soul_pod_sheet
