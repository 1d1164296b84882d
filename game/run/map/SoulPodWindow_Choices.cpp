/*
 * Turns the offer stored for a choice into what its button shows: a red cost line, a faded button
 * when the run cannot pay, and a preview for each gain. The offer group selects the kind of cost
 * and the first stored value is its amount, so the stores must be filled before these methods run.
 * Codes and values are parallel lists, matched by position. Nothing is paid or given here, but an
 * item that is no longer left is replaced in the store.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/run/map/EventItemType.h"
#include "game/run/map/ItemFlavorButton.h"
#include "game/run/map/SoulPodButton.h"
#include "game/run/map/SoulPodWindow.h"

namespace game {
namespace {

// What the first pair of a choice's offer costs, by offer group.
enum class CostKind {
    None,
    Life,
    Scrap,
    ScrapAndCursedCharm,
    Crystal0,
    Crystal1,
    MaxLife,
    MaxShield,
    Shield,
    CursedCharm
};

// Unlisted groups, 999 among them, cost nothing. A new group with a price has to be added here, or
// its button shows no cost line and stays open to a push.
CostKind CostKindOf(int group) {
    switch (group) {
        case 15:
        case 31:
        case 42:
        case 51:
            return CostKind::Life;
        case 16:
        case 24:
        case 29:
        case 34:
        case 36:
        case 40:
        case 43:
        case 49:
        case 50:
            return CostKind::Scrap;
        case 55:
        case 56:
            return CostKind::ScrapAndCursedCharm;
        case 17:
            return CostKind::Crystal0;
        case 18:
            return CostKind::Crystal1;
        case 19:
        case 28:
            return CostKind::MaxLife;
        case 20:
        case 27:
            return CostKind::MaxShield;
        case 30:
            return CostKind::Shield;
        case 54:
            return CostKind::CursedCharm;
        default:
            return CostKind::None;
    }
}

using access_window::InterfaceText;

constexpr int kMaxLifeText = 108;
constexpr int kLostText = 109;
constexpr int kMaxShieldText = 110;
constexpr int kShieldText = 52;

// The cost line after the label, its inline sprites numbered as the label's sprite sheet has them.
std::string CostLine(CostKind kind, int cost) {
    const std::string amount = IntegerText(cost);
    switch (kind) {
        case CostKind::Life:
            return "<sprite=0>-" + amount;
        case CostKind::Scrap:
        case CostKind::ScrapAndCursedCharm:
            return "<sprite=5>-" + amount;
        case CostKind::Crystal0:
            return "<sprite=3>-" + amount;
        case CostKind::Crystal1:
            return "<sprite=4>-" + amount;
        // The cost counts steps, not points: a cost of 2 is shown as twice LvUP_MaxLife, the same
        // product CannotPay compares.
        case CostKind::MaxLife:
            return "<sprite=15>" + InterfaceText(kMaxLifeText) + " " +
                   IntegerText(cost * PlayerBase::LvUP_MaxLife) + " " + InterfaceText(kLostText);
        case CostKind::MaxShield:
            return "<sprite=1>" + InterfaceText(kMaxShieldText) + " " + amount + " " +
                   InterfaceText(kLostText);
        case CostKind::Shield:
            return "<sprite=2>" + InterfaceText(kShieldText) + " " + amount + " " + InterfaceText(kLostText);
        case CostKind::None:
        // A cost of a charm alone adds no line to the label, though CannotPay still tests for it.
        case CostKind::CursedCharm:
            break;
    }
    return {};
}

// The heroine's own caps are needed for two of the tests; without her the cost cannot be judged.
bool CannotPay(CostKind kind, int cost) {
    const InGameDataManager& run = InGameDataManager::Required();
    PlayerBase* heroine = PlayerBase::Instance.get();
    const bool noCursedCharm = SelkaItemStatus::GetCursedCharmCount() == 0;
    switch (kind) {
        case CostKind::Life:
            // Life must not reach zero: with 30 life a cost of 29 can be paid and one of 30
            // cannot. Currencies may be spent to the last, so 30 scrap pays a cost of 30.
            return cost >= run.Life;
        case CostKind::Scrap:
            return run.Scrap_Cursed < cost;
        case CostKind::ScrapAndCursedCharm:
            // Both parts are needed, so enough scrap without a charm still refuses the choice.
            return noCursedCharm || run.Scrap_Cursed < cost;
        case CostKind::Crystal0:
            return run.ElementCrystal[0] < cost;
        case CostKind::Crystal1:
            return run.ElementCrystal[1] < cost;
        case CostKind::MaxLife:
            // As with life, something must remain, so a loss equal to the whole maximum is
            // refused. The shield maximum below may drop to zero.
            return !heroine || heroine->GetMaxLife() <= cost * PlayerBase::LvUP_MaxLife;
        case CostKind::MaxShield:
            return !heroine || heroine->GetMaxShield() < cost;
        case CostKind::Shield:
            return run.ShieldCount < cost;
        case CostKind::CursedCharm:
            return noCursedCharm;
        case CostKind::None:
            break;
    }
    return false;
}

// Costs show in the cost line, never as previews.
bool IsCost(int code) {
    // Relies on the order of the enum: whatever lies between LifeCost and MaxShieldCost counts as
    // a cost, so a gain inserted there would lose its preview. ShieldCost lies outside the range
    // and is tested by itself.
    return (code >= static_cast<int>(EventItemType::LifeCost) &&
            code <= static_cast<int>(EventItemType::MaxShieldCost)) ||
           code == static_cast<int>(EventItemType::ShieldCost);
}

bool IsGun(int code) {
    return code == static_cast<int>(EventItemType::RedGun) ||
           code == static_cast<int>(EventItemType::BlueGun);
}

// Shown as the 10 cursed scrap the choice then gives.
constexpr int kScrapInPlaceOfNothing = 10;

}  // namespace

// Expects the label to be set already and to be called once per button, since a second call would
// append the cost line again. A choice without a stored offer is left as it is.
void SoulPodWindow::EventLoad_ButtonSetUp(game::SoulPodButton* SetSoulPodButton) {
    if (!SetSoulPodButton) {
        return;
    }
    const auto offer = EventItemID_Dic.find(SetSoulPodButton->GetItemGroup);
    if (offer == EventItemID_Dic.end() || offer->second.empty()) {
        return;
    }
    // Read even for a group without a cost; the kind None then gives an empty line and a payable
    // choice, so the value has no effect.
    const int cost = offer->second.front();
    const CostKind kind = CostKindOf(SetSoulPodButton->ItemEventID);
    if (const std::string line = CostLine(kind, cost); !line.empty() && SetSoulPodButton->text) {
        // A life cost of 30 puts sprite 0 and "-30" in red on a line of its own under the label.
        SetSoulPodButton->text->SetText(SetSoulPodButton->text->text() + "\n" + _colorRed + line + _colorEnd);
    }
    if (CannotPay(kind, cost)) {
        ButtonDisable(SetSoulPodButton);
    }
}

// Fades the choice and takes it out of the pointer's reach. No call to undo this is needed, as
// buttons are destroyed and rebuilt with each event.
void SoulPodWindow::ButtonDisable(game::SoulPodButton* SetSoulPodButton) {
    if (!SetSoulPodButton || !SetSoulPodButton->canvasgroup) {
        return;
    }
    engine::CanvasGroup& group = *SetSoulPodButton->canvasgroup;
    group.interactable = false;
    group.blocksRaycasts = false;
    group.SetAlpha(0.4f);
}

// Makes one preview per gain, stopping at the end of the shorter list. Without a preview root they
// go under the button itself.
void SoulPodWindow::AddPreviews(game::SoulPodButton& button, int choice) {
    const auto codes = EventItemType_Dic.find(choice);
    const auto values = EventItemID_Dic.find(choice);
    if (codes == EventItemType_Dic.end() || values == EventItemID_Dic.end() || !ItemFlavorButton) {
        return;
    }
    const auto gunEntry = EventGun_Dic.find(choice);
    // Gives the reference below something to bind to when the choice has no guns, so it must live
    // as long as the loop.
    const std::vector<engine::Ref<engine::GameObject>> noGuns;
    const std::vector<engine::Ref<engine::GameObject>>& guns =
        gunEntry == EventGun_Dic.end() ? noGuns : gunEntry->second;
    size_t gunsShown = 0;
    engine::GameObject* parent = button.PreviewRoot ? button.PreviewRoot.get() : &button.gameObject();
    for (size_t pair = 0; pair < codes->second.size() && pair < values->second.size(); ++pair) {
        const int code = codes->second[pair];
        // A reference, so the replacement below is written into EventItemID_Dic and not merely
        // shown.
        int& value = values->second[pair];
        if (IsCost(code)) {
            continue;
        }
        if (value == kNoItemLeft) {
            value = kScrapInPlaceOfNothing;
        }
        auto* preview =
            engine::Instantiate(*ItemFlavorButton, parent)->GetComponent<game::ItemFlavorButton>();
        if (!preview) {
            engine::Log::Warning("SoulPodWindow: the preview template carries no ItemFlavorButton");
            return;
        }
        preview->ParamSet(code, value);
        if (!IsGun(code)) {
            continue;
        }
        // Guns are matched by their own count, not by the pair's index: in an offer of cost, item
        // and gun, the gun is pair 2 but takes guns[0].
        GunsStatus* gun = gunsShown < guns.size() && guns[gunsShown]
                              ? guns[gunsShown]->GetComponent<GunsStatus>()
                              : nullptr;
        // Advances even when the entry is empty, so one absent gun does not shift those after it.
        ++gunsShown;
        if (gun) {
            preview->gunstatus = gun;
            // Set after ParamSet, so the gun's own id is the one that stays.
            preview->ItemID = gun->GunID;
        }
    }
}

}  // namespace game
