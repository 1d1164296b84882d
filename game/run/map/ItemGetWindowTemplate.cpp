#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ItemGetWindow.h"

namespace game {
namespace {

using namespace access_window_parts;

// A box shows at most its three offers.
constexpr int kItemGetButtons = 3;
constexpr engine::Vector2 kItemGetOfferSize{900.0f, 220.0f};

}  // namespace

void BuildItemGetWindow(engine::GameObject& root) {
    auto* window = AddWindow<ItemGetWindow>(root);
    for (int slot = 0; slot < kItemGetButtons; ++slot) {
        engine::GameObject* button = AddButtonObject(root, "ItemButton_" + std::to_string(slot));
        PlaceInGrid(*button, slot, 1, kItemGetButtons, kItemGetOfferSize, kOfferSpacing);
        ButtonFace(*button, "");
        button->GetComponent<engine::Button>()->onClick.AddListener(
            window, [window, slot] { window->ItemButtonPush(slot); });
        button->SetActive(false);
        window->ItemButtons.push_back(OfferParts(*button));
    }
    window->RerollCountText = AddRerollButton(root, window->RerollButton);
    window->AdButton =
        AddButton(root, "AdButton", window, &ItemGetWindow::RerollButtonPush, "Reroll", kRerollHeight);
    window->AdButton->SetActive(false);
    window->UseCountText = AddUseCount(root);
}

}  // namespace game
