/*
 * Feeds pointer and typed input to widgets on the base scene's canvas, calls their setters, and
 * checks the state and events that come out. Input is followed by a runtime step before its result
 * is read, while direct calls such as SetText or Move are checked at once. A widget's placement
 * also tells where to tap: one at (200, 0) sized 100 by 100 is hit at (250, 50). Where events
 * matter, listeners append to a vector local to the test, so both their number and their order
 * count.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

class WidgetTest : public UiTestScene {};

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndRefusesSwitchingTheLastOneOff) {
    ToggleGroup* group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle* first = PlaceWidget<Toggle>("First", canvas->gameObject(), {0, 0}, {100, 100});
    Toggle* second = PlaceWidget<Toggle>("Second", canvas->gameObject(), {200, 0}, {100, 100});
    std::vector<std::string> heard;
    first->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on ? "first on" : "first off"); });
    second->onValueChanged.AddListener(
        [&heard](bool on) { heard.push_back(on ? "second on" : "second off"); });
    // The listeners are in place before the toggles join, so an expected list that starts with
    // "first on" also shows that joining a group raises nothing.
    first->SetGroup(group);
    second->SetGroup(group);
    first->SetIsOn(true);
    // The point lies in the second toggle's square. The group switches the first off before the
    // second reports that it is on.
    Tap({250, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"first on", "first off", "second on"}));
    Tap({250, 50});
    EXPECT_TRUE(second->isOn()) << "the group does not allow switching off";
    group->allowSwitchOff = true;
    Tap({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, InputFieldEnforcesItsLimitAndEndsTheEditWhenDeselected) {
    InputField* field = PlaceWidget<InputField>("InputText", canvas->gameObject(), {0, 0}, {400, 100});
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended.push_back(text); });

    field->SetText("Selkaaaa");
    EXPECT_EQ(field->text(), "Selka");
    field->SetText("");
    Tap({50, 50});
    EXPECT_TRUE(field->isFocused());
    input.TypeText("\xC3\xA9t\xC3\xA9");  // three characters in five bytes
    runtime.Step();
    // The backspace removes the whole two-byte last character, leaving two. Then "s", the space
    // and "o" reach the limit of five, and "k!" is dropped. The result is six bytes long, so a
    // limit in bytes would have stopped before "o".
    input.TypeText("\bs ok!");
    runtime.Step();
    EXPECT_EQ(field->text(), "\xC3\xA9ts o") << "the limit counts characters, not bytes";
    EXPECT_TRUE(ended.empty());
    // A press on empty canvas, even without a release, ends the edit.
    input.PointerDown({900, 900});
    runtime.Step();
    EXPECT_EQ(ended, (std::vector<std::string>{"\xC3\xA9ts o"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(WidgetTest, InputFieldSubmitsOnNewLine) {
    InputField* field = PlaceWidget<InputField>("Name", canvas->gameObject(), {0, 0}, {400, 100});
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended.push_back(text); });
    Tap({50, 50});
    // The new line ends the edit in the middle of one batch of typed text, and what follows it is
    // dropped.
    input.TypeText("Ann\nlost");
    runtime.Step();
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
}

TEST_F(WidgetTest, TextMarkupIsKeptButMeasuredAsThePlayerSeesIt) {
    Text* label = Place("Cost", canvas->gameObject(), {0, 0}, {100, 100})->AddComponent<Text>();
    struct Case {
        std::string text;
        std::string plain;
        int characters;
    };
    // A sprite tag leaves the plain text but counts as one character, so "-12" gives 3 + 1 = 4.
    // Colour tags count for nothing. An unknown tag, a sprite without a number and a tag that is
    // not closed stay as ordinary text and count in full.
    const Case cases[] = {
        {"<sprite=5>-12", "-12", 4},
        {"<color=#ff5050>30</color> left", "30 left", 7},
        {"a <b> c", "a <b> c", 7},
        {"<sprite=x>", "<sprite=x>", 10},
        {"open <color=#fff", "open <color=#fff", 16},
    };
    for (const Case& check : cases) {
        label->SetText(check.text);
        EXPECT_EQ(label->text(), check.text);
        EXPECT_EQ(label->PlainText(), check.plain) << check.text;
        EXPECT_EQ(label->characterCount(), check.characters) << check.text;
    }
}

TEST_F(WidgetTest, ScrollPositionIsClampedAndDraggingStopsAtTheEnds) {
    GameObject* view = Place("ScrollRect", canvas->gameObject(), {0, 0}, {200, 300});
    view->AddComponent<Image>();
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform& content = RectTransform::Of(*Place("ContentRect", *view, {0, 0}, {200, 900}));
    scroll->content = &content;
    // Corner 1 lies on the top edge. With 900 units of content in a view of 300, 600 are hidden,
    // so the top stands at 900 - 600 * position.
    auto contentTop = [&content] { return content.WorldCorners()[1].y; };
    std::vector<float> heard;
    scroll->onValueChanged.AddListener([&heard](Vector2 position) { heard.push_back(position.y); });
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "placed with its bottom in view";

    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(contentTop(), 300.0f) << "1 shows the top";
    scroll->SetVerticalNormalizedPosition(-2.0f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(contentTop(), 900.0f) << "0 shows the bottom: 600 units are hidden above";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentTop(), 600.0f);

    input.PointerDown({100, 100});
    runtime.Step();
    // The drag starts at 0.5, with 300 units hidden below. Moving up by 150 leaves 150 of them,
    // and 150 / 600 is 0.25.
    input.PointerMove({100, 250});
    runtime.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f) << "dragging up by 150 of 600 hidden";
    input.PointerMove({100, 2000});
    runtime.Step();
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(contentTop(), 900.0f);
    // One event for each change, carrying the clamped value: the request for -2 is heard as 0.
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.0f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(WidgetTest, ReorderableListMovesLikeADragAndClearsAtOnce) {
    GameObject* viewContent = Place("ViewContent", canvas->gameObject(), {0, 0}, {200, 600});
    ReorderableList* list = viewContent->AddComponent<ReorderableList>();
    for (const char* name : {"a", "b", "c", "d"}) {
        list->Add(*GameObject::Create(name));
    }
    auto names = [list] {
        std::string joined;
        for (GameObject* item : list->Items()) {
            joined += item->name();
        }
        return joined;
    };
    EXPECT_EQ(names(), "abcd");
    // The element is taken out first and then put in at the target index: without "a" the list is
    // "bcd", and index 2 there is just before "d".
    EXPECT_TRUE(list->Move(0, 2));
    EXPECT_EQ(names(), "bcad");
    EXPECT_TRUE(list->Move(3, 0));
    EXPECT_EQ(names(), "dbca");

    LogCapture log;
    // With four elements the last valid target is 3. This refusal and the one with dragging off
    // log one line each, which makes the two counted below.
    EXPECT_FALSE(list->Move(1, 4));
    list->SetDraggable(false);
    EXPECT_FALSE(list->Move(0, 1));
    EXPECT_EQ(names(), "dbca");
    EXPECT_EQ(log.Lines().size(), 2u);

    // Taken before Clear, because the list is empty afterwards. The reference tests false once its
    // object is destroyed.
    Ref<GameObject> first = list->Items().front();
    list->Clear();
    EXPECT_TRUE(list->Items().empty()) << "cleared elements leave the list before they are destroyed";
    runtime.Step();
    EXPECT_FALSE(first);
}

// Rows of 100 units stacked from the top of the list: a at 500, b at 400, c at 300.
TEST_F(WidgetTest, ReorderableListElementReleasedOverAnotherTakesItsPlace) {
    GameObject* viewContent = Place("ViewContent", canvas->gameObject(), {0, 0}, {200, 600});
    ReorderableList* list = viewContent->AddComponent<ReorderableList>();
    float bottom = 500.0f;
    for (const char* name : {"a", "b", "c"}) {
        GameObject* row = Place(name, *viewContent, {0, bottom}, {200, 100});
        row->AddComponent<Image>();
        list->Add(*row);
        bottom -= 100.0f;
    }
    auto names = [list] {
        std::string joined;
        for (GameObject* item : list->Items()) {
            joined += item->name();
        }
        return joined;
    };
    auto drag = [this](Vector2 from, Vector2 to) {
        input.PointerDown(from);
        runtime.Step();
        input.PointerMove(to);
        runtime.Step();
        input.PointerUp();
        runtime.Step();
    };
    drag({100, 550}, {100, 350});
    EXPECT_EQ(names(), "bca") << "a dropped on c";
    // Both points lie in the row from 500 to 600, so the element is dropped on itself.
    drag({100, 550}, {100, 560});
    EXPECT_EQ(names(), "bca") << "released over itself";
    drag({100, 350}, {100, 900});
    EXPECT_EQ(names(), "bca") << "released over no element";
    list->SetDraggable(false);
    LogCapture log;
    drag({100, 350}, {100, 550});
    EXPECT_EQ(names(), "bca") << "dragging is off";
}

}  // namespace
}  // namespace engine
