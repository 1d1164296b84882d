// A typewriter label: the text set last appears one character at a time, at most one per frame, each
// after more than TextSpeed unscaled seconds. A disabled label forgets its text.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class TextAdder : public engine::Behaviour {
public:
    std::string MainText;
    float TextSpeed = 0.01f;  // seconds per character
    SELKA_FIELDS(MainText, TextSpeed)

    engine::Ref<engine::Text> text;
    float TimeElapsed = 0.0f;
    int TextCount = 0;  // characters shown

    // Starts over from the first character; the time since the last character keeps running.
    void TextSet(std::string SetText);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
