/*
 * Checks a slider's value rules and its response to the pointer. Values set from code are clamped
 * to the range, rounded if whole numbers are asked for, and announced only when the result differs
 * from the current value. Pointer positions become a fraction of the slider's width and then a
 * value in the same range.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

class SliderTest : public UiTestScene {
protected:
    // Built while the fixture is constructed, so the canvas has to exist before SetUp() runs.
    Slider* slider = PlaceWidget<Slider>("DeadMargin", canvas->gameObject(), {100, 100}, {400, 50});
    std::vector<float> heard;
    void SetUp() override {
        slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    slider->SetMaxValue(300.0f);
    slider->SetWholeNumbers(true);
    struct Case {
        float set;
        float expected;
    };
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. As 12.4 had already given
    // 12, the 12.5 is no change and seven calls make six notifications.
    const Case cases[] = {{100.0f, 100.0f}, {-5.0f, 0.0f},  {301.0f, 300.0f}, {12.4f, 12.0f},
                          {12.5f, 12.0f},   {13.5f, 14.0f}, {299.9f, 300.0f}};
    for (const Case& check : cases) {
        slider->SetValue(check.set);
        EXPECT_EQ(slider->value(), check.expected) << "set " << check.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{100.0f, 0.0f, 300.0f, 12.0f, 14.0f, 300.0f}))
        << "only changes reach the listeners";
}

TEST_F(SliderTest, NarrowingTheRangeReclampsAndABackwardRangeIsRefused) {
    slider->SetMaxValue(10.0f);
    slider->SetValue(8.0f);
    slider->SetMaxValue(5.0f);
    EXPECT_EQ(slider->value(), 5.0f);
    // A minimum of 6 would pass the maximum of 5, so the call leaves it at 0.
    slider->SetMinValue(6.0f);
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    slider->SetMaxValue(200.0f);
    input.PointerDown({200, 120});  // a quarter of the way along
    runtime.Step();
    EXPECT_FLOAT_EQ(slider->value(), 50.0f);
    input.PointerMove({900, 120});  // past the right end
    runtime.Step();
    EXPECT_FLOAT_EQ(slider->value(), 200.0f);
    input.PointerUp();
    runtime.Step();
    slider->interactable = false;
    // The left end would set 0 if the press were taken, so an unchanged 200 shows it was ignored.
    Tap({100, 120});
    EXPECT_FLOAT_EQ(slider->value(), 200.0f) << "a slider that is not interactable ignores the pointer";
}

}  // namespace
}  // namespace engine
