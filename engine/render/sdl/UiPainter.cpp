// Draws in the engine's own draw order (UiRaycast), so what is seen on top is what the pointer hits.
// Images are filled quads along their own edges, so turned widgets (the loading mark) turn on screen,
// in the placeholder colour of their sprite as world sprites are; texts are drawn upright in their
// rectangle's bounds.
#include "engine/render/sdl/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sdl/DrawPrimitives.h"
#include "engine/render/sdl/PlaceholderColor.h"
#include "engine/render/sdl/TextPainter.h"
#include "engine/render/sdl/UiFill.h"
#include "engine/render/sdl/UiLayout.h"
#include "engine/render/sdl/UiTint.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// Labels are rendered at their on-screen size; beyond this a glyph texture would only waste memory.
constexpr int kMaxTextPixels = 512;

std::array<SDL_FPoint, 4> ToPoints(const ScreenQuad& quad) {
    std::array<SDL_FPoint, 4> points;
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = {quad.corners[i].x, quad.corners[i].y};
    }
    return points;
}

// Screen pixels per unit of the text's own rectangle, through canvas scaling and the object's scale.
float PixelsPerUnit(Text& text, const ScreenQuad& quad) {
    float height = text.rectTransform().rect().height;
    return height > 0.0f ? Distance(quad.lowerLeft(), quad.upperLeft()) / height : 0.0f;
}

}  // namespace

struct UiPainter::State {
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextPainter> texts;
    std::vector<Graphic*> graphics;  // kept between frames, so that gathering them allocates nothing

    void DrawImage(const Image& image, const ScreenQuad& quad, Color color) const {
        if (image.fillAmount() <= 0.0f) {
            return;
        }
        ScreenQuad shown = FilledPart(quad, image.fillAmount());
        FillQuad(renderer, ToPoints(shown), TintedPlaceholder(image.sprite, color));
    }

    void DrawText(Text& text, const ScreenQuad& quad, Color color) {
        const TextLayout& layout = text.Layout();
        float pixels = static_cast<float>(layout.fontSize) * PixelsPerUnit(text, quad);
        int pixelSize = std::min(static_cast<int>(std::lround(pixels)), kMaxTextPixels);
        texts->Draw({.markup = layout.markup,
                     .pixelSize = pixelSize,
                     .color = color,
                     .alignment = text.alignment,
                     .isClipped = text.verticalOverflow == VerticalWrapMode::Truncate},
                    Bounds(ToPoints(quad)));
    }

    void DrawGraphic(Graphic& graphic, Vector2 screenSize) {
        Color color = DrawnColor(graphic);
        if (color.a <= 0.0f) {
            return;
        }
        std::optional<ScreenQuad> quad = ScreenQuadOf(graphic.rectTransform(), screenSize);
        if (!quad) {
            return;
        }
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            DrawImage(*image, *quad, color);
        } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
            DrawText(*text, *quad, color);
        }
    }
};

UiPainter::UiPainter() : state(std::make_unique<State>()) {}

UiPainter::~UiPainter() = default;

std::unique_ptr<UiPainter> UiPainter::Create(SDL_Renderer* renderer, std::string& error) {
    std::unique_ptr<TextPainter> texts = TextPainter::Create(renderer, error);
    if (!texts) {
        return nullptr;
    }
    std::unique_ptr<UiPainter> painter(new UiPainter());
    painter->state->renderer = renderer;
    painter->state->texts = std::move(texts);
    return painter;
}

void UiPainter::DrawCanvases(int logicalWidth, int logicalHeight) {
    Vector2 screenSize{static_cast<float>(logicalWidth), static_cast<float>(logicalHeight)};
    SDL_SetRenderDrawBlendMode(state->renderer, SDL_BLENDMODE_BLEND);
    GraphicsInDrawOrder(state->graphics);
    for (Graphic* graphic : state->graphics) {
        state->DrawGraphic(*graphic, screenSize);
    }
    state->texts->EndFrame();
}

}  // namespace engine
