// Characters are counted as code points, so a character of several bytes is never shown in part.
#include "game/ui/hub/TextAdder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Utf8.h"

namespace game {

void TextAdder::Awake() {
    text = GetComponent<engine::Text>();
}

void TextAdder::TextSet(std::string SetText) {
    MainText = std::move(SetText);
    if (text) {
        text->SetText("");
    }
    TextCount = 0;
}

void TextAdder::Update() {
    TimeElapsed += engine::Time::unscaledDeltaTime();
    if (TimeElapsed > TextSpeed && TextCount < engine::Utf8::CodePointCount(MainText)) {
        ++TextCount;
        if (text) {
            text->SetText(engine::Utf8::Truncate(MainText, TextCount));
        }
        TimeElapsed = 0.0f;
    }
}

void TextAdder::OnDisable() {
    TextSet("");
}

}  // namespace game
