/*
 * Checks how nested canvas groups combine their settings over the widgets inside them. A button
 * sits in an inner group that itself sits in an outer one, so whatever the button reports is the
 * joint effect of both. Permissions combine as a logical AND over the enabled groups, and alpha
 * combines as a product.
 */
#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

class CanvasGroupTest : public UiTestScene {};

TEST_F(CanvasGroupTest, EveryGroupAboveMustAllowInteractionAndRaycasts) {
    struct Setting {
        bool interactable;
        bool blocksRaycasts;
        bool enabled;
    };
    struct Case {
        const char* label;
        Setting outer;
        Setting inner;
        bool interactable;
        bool raycastable;
    };
    // Outer settings come first, then inner, then the two expected answers. In the last case the
    // outer group forbids both, but being disabled it is left out of the AND, so the button stays
    // usable.
    const Case cases[] = {
        {"both allow", {true, true, true}, {true, true, true}, true, true},
        {"outer forbids interaction", {false, true, true}, {true, true, true}, false, true},
        {"inner forbids interaction", {true, true, true}, {false, true, true}, false, true},
        {"an inner group cannot re-allow what the outer forbids",
         {false, false, true},
         {true, true, true},
         false,
         false},
        {"inner lets the pointer through", {true, true, true}, {true, false, true}, true, false},
        {"a switched-off group narrows nothing", {false, false, false}, {true, true, true}, true, true},
    };
    GameObject* outer = Place("Outer", canvas->gameObject(), {0, 0}, {500, 500});
    GameObject* inner = Place("Inner", *outer, {0, 0}, {500, 500});
    CanvasGroup* outerGroup = outer->AddComponent<CanvasGroup>();
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    Button* button = PlaceWidget<Button>("Button", *inner, {0, 0}, {100, 100});
    Image* image = button->GetComponent<Image>();
    // Overwrites all three settings, so nothing carries over from the case before and the order of
    // the cases does not matter.
    auto apply = [](CanvasGroup& group, Setting setting) {
        group.interactable = setting.interactable;
        group.blocksRaycasts = setting.blocksRaycasts;
        group.SetEnabled(setting.enabled);
    };
    for (const Case& check : cases) {
        apply(*outerGroup, check.outer);
        apply(*innerGroup, check.inner);
        EXPECT_EQ(button->IsInteractable(), check.interactable) << check.label;
        EXPECT_EQ(image->IsRaycastable(), check.raycastable) << check.label;
        // The point (50, 50) lies inside the button. Where the image must not be hit, this asks
        // only that the raycast returns something other than the image, so the flag and the real
        // hit test are held to the same answer.
        EXPECT_EQ(events->Raycast({50, 50}) == image, check.raycastable) << check.label;
    }
}

// Clamping happens when alpha is set, so 1.5 reads back as 1. The inherited value includes the
// object's own group: 0.5 x 0.5 = 0.25.
TEST_F(CanvasGroupTest, AlphaIsClampedAndMultipliesDownTheTree) {
    GameObject* outer = Place("Outer", canvas->gameObject(), {0, 0}, {500, 500});
    GameObject* inner = Place("Inner", *outer, {0, 0}, {500, 500});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(1.5f);
    EXPECT_EQ(innerGroup->alpha(), 1.0f);
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(*inner), 0.25f);
}

}  // namespace
}  // namespace engine
