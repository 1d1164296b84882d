/*
 * Fills and empties the list of charms or chips. Opening clears the previous list and queues item
 * ids in Item_InstantID, and Update then hands them on to become pooled rows. The queue holds bare
 * ids, so windowmode has to be set before ItemIcon_Reload and kept while ids wait: it is read once
 * to choose the queue and again for every row. Closing returns the rows to the pool and drops the
 * ids still waiting.
 */
#include "game/ui/hub/ItemViewWindow.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/TextNumbers.h"
#include "game/ui/hub/ItemView_Obj.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/PooledListSteps.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
void ItemViewWindow::Update() {
    if (std::optional<int> id = TakeFirstWaiting(Item_InstantID)) {
        ItemIcon_Instant(*id);
    }
}

void ItemViewWindow::ItemIcon_Reload() {
    // Both portraits are hidden first because each queue method shows only its own; otherwise a
    // change of mode would leave two up.
    for (const engine::Ref<engine::GameObject>& portrait : CharaIconObj) {
        SetShown(portrait, false);
    }
    // Has to come before the queueing below, as it empties Item_InstantID too and would drop the
    // new ids.
    ItemIcon_AllPool();
    if (FrameRect) {
        FrameRect->transform().SetLocalScale(engine::Vector3::One());
    }
    if (Anim) {
        Anim->Play(kWindowOpenState, 0.0f);
    }
    isOpen = true;
    if (windowmode == WindowMode::SelkaItem) {
        QueueCharms();
    } else {
        QueueChips();
    }
}

// The gauge maxima are the heroine's live ones while she exists.
void ItemViewWindow::QueueCharms() {
    const InGameDataManager& record = InGameDataManager::Required();
    SetShown(CharaIconObj[0], true);
    // The ids are taken as they stand, so an id recorded twice gives two rows.
    Item_InstantID.insert(Item_InstantID.end(), record.ItemMods.begin(), record.ItemMods.end());
    const SharedList<float>& gauges =
        PlayerBase::Instance ? PlayerBase::Instance->ElementMax : record.ElementMax;
    // Stops at the shorter of the two lists, so a gauge without a text, or a text without a gauge,
    // is passed over. Maxima are rounded down: 99.9 shows as 99.
    for (size_t gauge = 0; gauge < EnergyCountText.size() && gauge < gauges.size(); ++gauge) {
        SetText(EnergyCountText[gauge], IntegerText(static_cast<int>(std::floor(gauges[gauge]))));
    }
}

// The equipped chips are the companion's while it exists.
void ItemViewWindow::QueueChips() {
    const InGameDataManager& record = InGameDataManager::Required();
    const std::string label = ExcelSheetManager::Required().LanguageTextSearch(kStatusLevelText, false);
    for (size_t status = 0; status < record.StatusLv.size() && status < ZorizaStatusLv.size(); ++status) {
        SetText(ZorizaStatusLv[status], label + ":" + IntegerText(record.StatusLv[status]));
    }
    SetShown(CharaIconObj[1], true);
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        // Empty slots are skipped, so there can be fewer rows than slots.
        for (const engine::Ref<GunsStatus>& chip : companion->EquipGunStatus) {
            if (chip) {
                Item_InstantID.push_back(chip->GunID);
            }
        }
    } else {
        Item_InstantID.insert(Item_InstantID.end(), record.ZorizaChipList.begin(),
                              record.ZorizaChipList.end());
    }
}

// Does nothing more when the pool yields no row or the row lacks its ItemView_Obj.
void ItemViewWindow::ItemIcon_Instant(int SetItemID) {
    engine::GameObject* row = TakeListObject(UIpool.get(), ViewContent.get());
    ItemView_Obj* view = row ? row->GetComponent<ItemView_Obj>() : nullptr;
    if (view) {
        view->ParamSet(windowmode == WindowMode::ZorizaItem ? ItemView_Obj::ItemType::ZorizaChip
                                                            : ItemView_Obj::ItemType::SelkaCharm,
                       SetItemID);
    }
}

void ItemViewWindow::ItemIcon_AllPool() {
    // The waiting ids must go with the rows, or Update would keep adding rows to a closed view, or
    // draw old ids as items of the new mode.
    Item_InstantID.clear();
    ReturnListToPool(ViewContent.get(), UIpool.get());
}

// Its rows take no taps, so the view needs no canvas group to refuse input while it animates out.
void ItemViewWindow::WindowClose() {
    if (!isOpen) {
        return;
    }
    ItemIcon_AllPool();
    CloseWindowSteps({isOpen, nullptr, Anim.get()});
}

void ItemViewWindow::BackButtonPush() {
    WindowClose();
}

engine::MessageResult ItemViewWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ItemViewWindow> table{
        {"BackButtonPush", &ItemViewWindow::BackButtonPush},
    };
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
