// The category frame is the button's own face, so a tap anywhere on it reaches the button; the rarity
// frame, the icon and the amount sit over it and let the tap through.
#include "game/run/map/ItemFlavorButtonTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/map/ItemFlavorButton.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr engine::Vector2 kPreviewSize{128.0f, 128.0f};
// Centred in the 128 square, the icon leaves a border of (128 - 96) / 2 = 16 on each side for the
// frames.
constexpr engine::Vector2 kIconSize{96.0f, 96.0f};
constexpr engine::Vector2 kCountSize{128.0f, 40.0f};
constexpr int kCountFontSize = 32;

// Fills one new instance: the component goes on the root first, then each part is created and
// stored in its field. ItemFlavorButton skips parts that are unset, so a forgotten assignment
// shows up as a missing part, not as an error.
void BuildItemFlavorButton(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta(kPreviewSize);
    auto* preview = root.AddComponent<ItemFlavorButton>();
    preview->CategoryFrame = root.AddComponent<engine::Image>();
    preview->CategoryFrame->color = ColorStorage::ElaseColor;
    root.AddComponent<engine::Button>()->onClick.AddListener(preview, &ItemFlavorButton::ButtonPush);

    preview->RarityFrame = AddChildWith<engine::Image>(root, "RarityFrame");
    Stretch(preview->RarityFrame->gameObject());
    preview->RarityFrame->raycastTarget = false;

    preview->IconImage = AddChildWith<engine::Image>(root, "IconImage");
    // The rectangle is kept as well as the image, because ShowIcon enlarges it for guns.
    preview->IconRect = &PlaceAt(preview->IconImage->gameObject(), kCenter, {0.0f, 0.0f}, kIconSize);
    preview->IconImage->raycastTarget = false;

    preview->CountText = AddChildWith<engine::Text>(root, "CountText");
    // The offset is half the height of the box, 40 / 2 = 20, and follows `kCountSize` if that
    // changes.
    PlaceAt(preview->CountText->gameObject(), kBottom, {0.0f, kCountSize.y / 2.0f}, kCountSize);
    BodyText(*preview->CountText, kCountFontSize, engine::TextAlignment::LowerRight);
    preview->CountText->raycastTarget = false;
}

}  // namespace

// The static local is made on the first call and shared by later ones. It holds the name and the
// build function, not a built button.
std::shared_ptr<const engine::Template> ItemFlavorButtonTemplate() {
    static const std::shared_ptr<const engine::Template> preview =
        std::make_shared<const engine::Template>(engine::Template{"ItemFlavorButton", BuildItemFlavorButton});
    return preview;
}

}  // namespace game
