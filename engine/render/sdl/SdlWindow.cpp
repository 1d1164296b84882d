#include "engine/render/sdl/SdlWindow.h"

namespace engine {

struct SdlWindow::State {};

SdlWindow::SdlWindow() : state(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options&, std::string& error) {
    error = "the desktop window is not built yet";
    return nullptr;
}

void SdlWindow::PumpEvents(InputSystem&) {}

void SdlWindow::DrawFrame() {}

IoResult<ImageBytes> SdlWindow::Capture(ImageFormat, int) {
    return IoStatus::Failure("nothing drawn yet");
}

}  // namespace engine
