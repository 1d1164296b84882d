// An on/off switch that a click flips, and the group that keeps at most one of its toggles on (and,
// unless switching off is allowed, lets a click not turn the one that is on off).
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    // The member toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnOthersOff(const Toggle& keptOn);

    std::vector<Ref<Toggle>> members;
};

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    // Calls the listeners when the value changes; turning on switches the group's others off.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return memberOf.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& event) override;

private:
    void Change(bool value, bool notify);

    bool on = false;
    Ref<ToggleGroup> memberOf;
};

}  // namespace engine
