/*
 * Turns layout and style requests into property writes on engine components and keeps no state of
 * its own. The other placement helpers translate margins, rows or grid cells into anchors, offset
 * and size, and all of them end in Place, the one function that writes the rectangle. On the text
 * side, BodyText builds on FittedSize, and headings, button labels and captions build on BodyText,
 * so a change there reaches all of them.
 */
#include "game/ui/hub/WidgetPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Reuses the object's Image and adds one only when it is missing, so styling the same object twice
// recolours it instead of adding a second Image.
engine::Image& ImageOf(engine::GameObject& object) {
    auto* image = object.GetComponent<engine::Image>();
    return image != nullptr ? *image : *object.AddComponent<engine::Image>();
}

}  // namespace

engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(kCenter);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::RectTransform& PlaceAt(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size) {
    return Place(object, anchor, anchor, position, size);
}

engine::RectTransform& Stretch(engine::GameObject& object, Margins margins) {
    // Uneven margins move the centre towards the smaller one. With left 20 and right 10 in a
    // parent 100 wide, the shift is 5 and the size change -30: a width of 70 centred at 55,
    // spanning 20 to 90.
    const engine::Vector2 centreShift{(margins.left - margins.right) / 2.0f,
                                      (margins.bottom - margins.top) / 2.0f};
    const engine::Vector2 shrink{-(margins.left + margins.right), -(margins.top + margins.bottom)};
    return Place(object, {0.0f, 0.0f}, {1.0f, 1.0f}, centreShift, shrink);
}

engine::RectTransform& PlaceRowFromTop(engine::GameObject& object, float fromTop, float height,
                                       float sideMargin) {
    // The anchors span the width but meet at the top edge, so the x size is a reduction while the
    // y size is the full height. With fromTop 100 and height 80, the band runs from 60 to 140
    // below the edge.
    return Place(object, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -fromTop}, {-2.0f * sideMargin, height});
}

engine::RectTransform& PlaceInGrid(engine::GameObject& object, int index, int columns, int rows,
                                   engine::Vector2 cellSize, engine::Vector2 spacing) {
    const engine::Vector2 pitch = cellSize + spacing;
    // Offsets are counted in cells from the grid's middle. In 3 columns and 2 rows, index 4 gives
    // column 0 and row -0.5: centred, half a pitch below the middle. `columns` must not be zero.
    const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2.0f;
    const float row = static_cast<float>(rows - 1) / 2.0f - static_cast<float>(index / columns);
    return PlaceAt(object, kCenter, {column * pitch.x, row * pitch.y}, cellSize);
}

engine::Image& PanelBackground(engine::GameObject& object) {
    engine::Image& image = ImageOf(object);
    image.color = kPanelColor;
    return image;
}

engine::Image& ModalBackdrop(engine::GameObject& object) {
    Stretch(object);
    engine::Image& image = ImageOf(object);
    image.color = kBackdropColor;
    image.raycastTarget = true;
    return image;
}

engine::Text* ButtonFace(engine::GameObject& button, const std::string& label, engine::Color face) {
    // Coloured before the label check, so a button without a label still gets its face.
    ImageOf(button).color = face;
    if (label.empty()) {
        return nullptr;
    }
    engine::GameObject* labelObject = engine::GameObject::Create("Label", &button);
    Stretch(*labelObject, {12.0f, 12.0f, 6.0f, 6.0f});
    auto* text = labelObject->AddComponent<engine::Text>();
    text->SetText(label);
    BodyText(*text, kLabelFontSize, engine::TextAlignment::MiddleCenter);
    return text;
}

engine::Text* HoldButtonFace(engine::GameObject& button, engine::Image& fill, const std::string& label) {
    Stretch(fill.gameObject());
    BarFill(fill, kAccentButtonColor);
    return ButtonFace(button, label);
}

engine::Text& FittedSize(engine::Text& text, int fontSize) {
    text.fontSize = fontSize;
    text.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    text.verticalOverflow = engine::VerticalWrapMode::Truncate;
    text.resizeTextForBestFit = true;
    // Multiplying before dividing keeps the integer arithmetic from collapsing to zero; 110 gives
    // 82, rounded down.
    text.resizeTextMinSize = fontSize * 3 / 4;
    text.resizeTextMaxSize = fontSize;
    return text;
}

engine::Text& BodyText(engine::Text& text, int fontSize, engine::TextAlignment alignment) {
    FittedSize(text, fontSize);
    text.alignment = alignment;
    text.color = kTextColor;
    text.raycastTarget = false;
    return text;
}

engine::Text& TitleText(engine::Text& text, int fontSize) {
    return BodyText(text, fontSize, engine::TextAlignment::MiddleCenter);
}

engine::Image& BarFill(engine::Image& image, engine::Color color) {
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Text& CaptionedNumber(engine::Text& number, const std::string& caption, int fontSize) {
    // Number and caption share one rectangle and are kept apart by opposite alignment. The caption
    // is a separate text, so rewriting the number leaves it alone.
    BodyText(number, fontSize, engine::TextAlignment::MiddleRight);
    auto* label = engine::GameObject::Create("Caption", &number.gameObject())->AddComponent<engine::Text>();
    Stretch(label->gameObject());
    BodyText(*label, fontSize).SetText(caption);
    return number;
}

}  // namespace game
