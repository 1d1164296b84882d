// The one typeface of the interface, opened through SDL_ttf, which needs no display: labels measure
// their lines with it headless and the window draws them with the same faces, so a label breaks its
// lines alike in tests, headless runs and on screen. Each pixel size is opened once and kept.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/TextMeasure.h"

struct _TTF_Font;

namespace engine {

class UiFont final : public TextMeasure {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The face shared by every label; the library starts on first use and stays for the process.
    static UiFont& Shared();

    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;
    ~UiFont() override;

    // Null when the library cannot start or the font cannot be opened at that size.
    _TTF_Font* AtSize(int pixelSize);
    // Why the last face could not be had; empty while every face opened.
    const std::string& error() const { return lastError; }

    // Without a face every measure is 0, so a label keeps its own line breaks and size.
    int Width(std::string_view text, int pixelSize) override;
    int SpriteWidth(int pixelSize) override;
    int LineHeight(int pixelSize) override;

private:
    UiFont();
    struct FaceCloser {
        void operator()(_TTF_Font* face) const;
    };
    bool isStarted = false;
    std::map<int, std::unique_ptr<_TTF_Font, FaceCloser>> faces;  // by pixel size
    std::string buffer;  // the measured text with its terminator, reused between measures
    std::string lastError;
};

}  // namespace engine
