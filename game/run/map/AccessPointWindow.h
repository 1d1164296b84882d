// What every window of a room object shares: it belongs to the object that opened it, it stops time
// and the player's control for as long as it is open, and its close button and the back key close it
// and give both back. The guard of the window conventions makes a second open or close change nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AccessObject.h"

namespace game {

// One offer of a box or ware of the shop, as the template wires it.
struct OfferButton {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> CostText;          // the shop's price
    engine::Ref<engine::GameObject> SoldOutObj;  // the shop's sold-out mark
};

class AccessPointWindow : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    // The room object the window serves; it may go with its room while the window shows.
    engine::Ref<AccessObject> TargetAccessObj;

    bool isOpen = false;
    SELKA_FIELDS(isOpen)

    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    // False, with nothing changed, while the window is open already.
    bool OpenFor(AccessObject* SetAccessObject);
    // Runs once the window has closed and play has resumed.
    virtual void OnWindowClosed() {}

    // A window's own messages, and the shared ones for whatever its table lacks.
    template <class Window>
    engine::MessageResult DispatchOwn(const engine::MessageTable<Window>& table, std::string_view method,
                                      engine::MessageArg argument) {
        const engine::MessageResult result = table.Dispatch(static_cast<Window&>(*this), method, argument);
        return result == engine::MessageResult::NotFound ? AccessPointWindow::ReceiveMessage(method, argument)
                                                         : result;
    }
};

// Shared by the windows' fills.
namespace access_window {
std::string InterfaceText(int id);
// Item types 0 charm, 1 chip, 2 cursed scrap (the id being the amount).
std::string ItemSprite(int itemType, int id);
std::string ItemName(int itemType, int id);
// The frame takes the rarity's sprite and colour; a rarity the colour list lacks takes the lowest
// tier's colour rather than reading past the list.
void ShowRarityFrame(engine::Image& frame, int rarity);
}  // namespace access_window

}  // namespace game
