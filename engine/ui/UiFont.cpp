// The library is started once and never quit before the process ends, since faces may be asked for
// at any time by any label; SDL_ttf counts its starts, so the window's own use of it is unaffected.
#include "engine/ui/UiFont.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

void UiFont::FaceCloser::operator()(_TTF_Font* face) const {
    TTF_CloseFont(face);
}

UiFont::UiFont() {
    isStarted = TTF_Init() == 0;
    if (!isStarted) {
        lastError = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    }
}

UiFont::~UiFont() {
    faces.clear();
    if (isStarted) {
        TTF_Quit();
    }
}

UiFont& UiFont::Shared() {
    static UiFont font;
    return font;
}

_TTF_Font* UiFont::AtSize(int pixelSize) {
    if (!isStarted || pixelSize <= 0) {
        return nullptr;
    }
    auto found = faces.find(pixelSize);
    if (found == faces.end()) {
        TTF_Font* face = TTF_OpenFont(kFontPath, pixelSize);
        if (face == nullptr) {
            lastError = std::string("cannot open the font ") + kFontPath + ": " + TTF_GetError();
            Log::Error(lastError);
        }
        found = faces.emplace(pixelSize, face).first;
    }
    return found->second.get();
}

int UiFont::Width(std::string_view text, int pixelSize) {
    TTF_Font* face = AtSize(pixelSize);
    if (face == nullptr || text.empty()) {
        return 0;
    }
    buffer.assign(text);
    int width = 0;
    TTF_SizeUTF8(face, buffer.c_str(), &width, nullptr);
    return width;
}

int UiFont::SpriteWidth(int pixelSize) {
    TTF_Font* face = AtSize(pixelSize);
    return face != nullptr ? TTF_FontHeight(face) : 0;
}

int UiFont::LineHeight(int pixelSize) {
    TTF_Font* face = AtSize(pixelSize);
    return face != nullptr ? TTF_FontLineSkip(face) : 0;
}

}  // namespace engine
