// Where widgets sit on the portrait phone screen and how the plain windows look, in one place so that
// every window shares one palette and one set of sizes. Widgets are laid out against their parent's
// rectangle (y up, as the canvas is); the placement calls only write rectangle data, so they may run
// before or after the objects take part in a frame.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The palette of the plain windows.
inline constexpr engine::Color kBackdropColor{0.0f, 0.0f, 0.0f, 0.7f};
inline constexpr engine::Color kPanelColor{0.09f, 0.10f, 0.14f, 0.92f};
inline constexpr engine::Color kButtonColor{0.22f, 0.36f, 0.58f, 1.0f};
inline constexpr engine::Color kAccentButtonColor{0.85f, 0.45f, 0.15f, 1.0f};
inline constexpr engine::Color kTextColor{0.95f, 0.95f, 0.97f, 1.0f};
inline constexpr engine::Color kGaugeBackColor{0.15f, 0.15f, 0.18f, 0.9f};

// Font sizes, in canvas units, that read well on a phone held upright.
inline constexpr int kBodyFontSize = 40;
inline constexpr int kLabelFontSize = 44;
inline constexpr int kHeadingFontSize = 64;
inline constexpr int kTitleFontSize = 110;

// Insets from the edges of the parent's rectangle.
struct Margins {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Some common anchor points of a parent's rectangle.
inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};

// Anchors between the two points with the pivot at the centre; `position` moves the centre away from
// the anchors' middle and `size` is added to the anchors' span (the whole size for a point anchor).
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 position, engine::Vector2 size);
// A rectangle of this size whose centre sits `position` away from one anchor point.
engine::RectTransform& PlaceAt(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size);
// Fills the parent's rectangle, inset by the margins.
engine::RectTransform& Stretch(engine::GameObject& object, Margins margins = {});
// A band across the parent's full width (less `sideMargin` on each side), `height` tall, whose centre
// sits `fromTop` below the parent's upper edge.
engine::RectTransform& PlaceRowFromTop(engine::GameObject& object, float fromTop, float height,
                                       float sideMargin = 0.0f);

// The cell `index` of a grid of `columns` by `rows` cells centred on the parent's centre, filled row by
// row from the top left; neighbouring cells are `spacing` apart.
engine::RectTransform& PlaceInGrid(engine::GameObject& object, int index, int columns, int rows,
                                   engine::Vector2 cellSize, engine::Vector2 spacing);

// A dark translucent panel behind a window's content.
engine::Image& PanelBackground(engine::GameObject& object);
// A dark translucent full-screen backdrop behind a modal window; it catches the pointer, so that the
// game under the window takes no touches while it shows.
engine::Image& ModalBackdrop(engine::GameObject& object);
// Colours the button's face and, for a non-empty label, adds a centred "Label" text over it; the label
// lets the pointer through to the button. Returns the label, or null when none was asked for.
engine::Text* ButtonFace(engine::GameObject& button, const std::string& label,
                         engine::Color face = kButtonColor);
// A hold-to-confirm button: the face, the fill that grows over the whole face while the button is
// held, and the label over both.
engine::Text* HoldButtonFace(engine::GameObject& button, engine::Image& fill, const std::string& label);
// Gives the label this size and keeps it inside its rectangle: wrapped at its width, shrunk down to three
// quarters of the size where the text needs it, and cut below only when even that does not fit.
engine::Text& FittedSize(engine::Text& text, int fontSize);
// A text in the body style: light colour, this size and alignment, fitted to its rectangle, not a
// target of the pointer.
engine::Text& BodyText(engine::Text& text, int fontSize = kBodyFontSize,
                       engine::TextAlignment alignment = engine::TextAlignment::MiddleLeft);
// A large centred heading.
engine::Text& TitleText(engine::Text& text, int fontSize = kTitleFontSize);
// A gauge's fill (or its back): a plain coloured bar that does not catch the pointer.
engine::Image& BarFill(engine::Image& image, engine::Color color);
// A number the game writes at run time, read at the right of its row after a plain caption at the left
// that says what it counts (a "Caption" text under the number).
engine::Text& CaptionedNumber(engine::Text& number, const std::string& caption,
                              int fontSize = kLabelFontSize);

}  // namespace game
