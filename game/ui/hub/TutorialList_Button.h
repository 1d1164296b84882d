// One entry of the tutorial list: the page's title, and a tap that asks its list to show that page.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class TutorialListWindow;

class TutorialList_Button : public engine::Behaviour {
public:
    int ButtonID = 0;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<TutorialListWindow> tutoriallistwindow;
    SELKA_FIELDS(ButtonID)

    void ButtonParamSet(int SetID, TutorialListWindow* Settutoriallistwindow);
    void ButtonPush();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;
};

}  // namespace game
