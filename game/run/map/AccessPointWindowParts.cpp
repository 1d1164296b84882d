/*
 * Builds the pieces that the windows of room objects are put together from: hold buttons, offers,
 * the reroll and advert buttons, the currency row and the sold-out cover. Each function creates or
 * fills objects under the parent it is given, places and styles them, and returns what the caller
 * has to wire up, if anything. AddButtonObject is the base of the fill and advert buttons, and the
 * reroll button is a fill button in turn. The windows' behaviour lives elsewhere; the buttons only
 * reach it through a message or a listener.
 */
#include "game/run/map/AccessPointWindowParts.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/progression/AdButton.h"

namespace game::access_window_parts {
namespace {

// Run currency and the crystals of the two elements.
constexpr int kTokenLabels = 3;
// The index is the label's number in the row. Raising kTokenLabels without adding a caption would
// leave a null entry here.
constexpr const char* kTokenCaptions[kTokenLabels] = {"Scrap", "Alpha", "Beta"};
constexpr float kTokenSpacing = 40.0f;
// Black at alpha 0.6 darkens the ware but lets it show through.
constexpr engine::Color kSoldOutColor{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace

// The button comes back without a place or a face; the caller sets both.
engine::GameObject* AddButtonObject(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    return button;
}

engine::GameObject* AddFillButton(engine::GameObject& parent, engine::GameObject& target,
                                  const std::string& name, const std::string& method, int argument) {
    engine::GameObject* button = AddButtonObject(parent, name);
    // The fill image is named by FillButton's own constant, not a literal, so the two cannot drift
    // apart, and it exists before the FillButton component is added.
    HoldButtonFace(*button, *AddChildWith<engine::Image>(*button, FillButton::kFillImageName), "");
    auto* fill = button->AddComponent<FillButton>();
    fill->SendTarget = &target;
    // The method is only a name, so the compiler cannot check that the target answers it; renaming
    // a handler means changing the string passed here too.
    fill->SendMethod = method;
    fill->SendInt = argument;
    return button;
}

// Fills in the parts common to all offers. CostText and SoldOutObj stay empty, for the caller to
// set where it needs them.
OfferButton OfferParts(engine::GameObject& button) {
    OfferButton offer;
    offer.Root = &button;
    offer.Icon = AddChildWith<engine::Image>(button, "Icon");
    // The place is the icon's centre, measured from the button's left edge. Were the inset 10 and
    // the icon 60 wide, the centre would be at 40, the icon would span 10 to 70, and the name
    // below would start at 80, one inset further on.
    PlaceAt(offer.Icon->gameObject(), {0.0f, 0.5f}, {kOfferIconInset + kOfferIconSize.x / 2.0f, 0.0f},
            kOfferIconSize);
    // The icon takes no pointer hits, which leaves them to the button.
    offer.Icon->raycastTarget = false;
    offer.NameText = AddChildWith<engine::Text>(button, "NameText");
    Stretch(offer.NameText->gameObject(),
            {2.0f * kOfferIconInset + kOfferIconSize.x, kOfferIconInset, 0.0f, 0.0f});
    BodyText(*offer.NameText);
    return offer;
}

engine::Text* AddRerollButton(engine::GameObject& root, engine::Ref<engine::GameObject>& rerollButton) {
    // The root is both parent and target, so the window that handles RerollButtonPush must sit on
    // the root. The button goes out through the reference, the count text through the return
    // value.
    rerollButton = AddFillButton(root, root, "RerollButton", "RerollButtonPush", 0);
    PlaceAt(*rerollButton, kCenter, {0.0f, kRerollHeight}, kWideButtonSize);
    auto* count = AddChildWith<engine::Text>(*rerollButton, "RerollCountText");
    Stretch(count->gameObject());
    BodyText(*count, kLabelFontSize, engine::TextAlignment::MiddleCenter);
    return count;
}

TokenReloader* AddTokenCounter(engine::GameObject& root) {
    auto* counter = AddChildWith<TokenReloader>(root, "TokenCounter");
    PlaceAt(counter->gameObject(), kCenter, {0.0f, kTokenRowHeight}, kLineSize);
    for (int label = 0; label < kTokenLabels; ++label) {
        auto* token = AddChildWith<engine::Text>(counter->gameObject(), "Token_" + std::to_string(label));
        const float cellWidth = (kLineSize.x - kTokenSpacing * (kTokenLabels - 1)) / kTokenLabels;
        PlaceInGrid(token->gameObject(), label, kTokenLabels, 1, {cellWidth, kLineSize.y},
                    {kTokenSpacing, 0.0f});
        CaptionedNumber(*token, kTokenCaptions[label]);
        // Pushed in caption order, so an index into TokenText matches the one into kTokenCaptions.
        counter->TokenText.push_back(token);
    }
    return counter;
}

engine::Text* AddUseCount(engine::GameObject& root) {
    auto* count = AddChildWith<engine::Text>(root, "UseCountText");
    PlaceAt(count->gameObject(), kCenter, {0.0f, kUseCountHeight}, kLineSize);
    CaptionedNumber(*count, "Uses left", kHeadingFontSize);
    return count;
}

engine::GameObject* AddAdvertButton(engine::GameObject& root, AdMobManager::AdRewardType type,
                                    engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* button = AddButtonObject(root, "AdButton");
    PlaceAt(*button, kCenter, position, size);
    ButtonFace(*button, "", kAccentButtonColor);
    auto* advert = button->AddComponent<AdButton>();
    advert->AdType = type;
    advert->CountText = AddChildWith<engine::Text>(*button, "CountText");
    Stretch(advert->CountText->gameObject());
    BodyText(*advert->CountText, kLabelFontSize, engine::TextAlignment::MiddleCenter);
    button->GetComponent<engine::Button>()->onClick.AddListener(advert, &AdButton::ButtonPush);
    // The button starts hidden, and whoever owns it must show it when an advert is on offer.
    button->SetActive(false);
    return button;
}

// Covers the whole of its parent with the shade. The label is a child of the shaded object, so it
// is drawn over the shade; whether the cover shows is left to the caller.
void PlaceSoldOut(engine::GameObject& soldOut) {
    Stretch(soldOut);
    BarFill(*soldOut.AddComponent<engine::Image>(), kSoldOutColor);
    auto* label = AddChildWith<engine::Text>(soldOut, "Label");
    Stretch(label->gameObject());
    TitleText(*label, kHeadingFontSize).SetText("Sold out");
}

}  // namespace game::access_window_parts
