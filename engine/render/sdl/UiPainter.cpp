#include "engine/render/sdl/UiPainter.h"

namespace engine {

struct UiPainter::State {};

UiPainter::UiPainter() : state(std::make_unique<State>()) {}

UiPainter::~UiPainter() = default;

std::unique_ptr<UiPainter> UiPainter::Create(SDL_Renderer*, std::string& error) {
    error = "the UI painter is not built yet";
    return nullptr;
}

void UiPainter::DrawCanvases(int, int) {}

}  // namespace engine
