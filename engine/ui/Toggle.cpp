// The group only ever turns others off; a toggle turns itself on, so listeners see the new one on
// after the old one went off.
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (const Ref<Toggle>& member : members) {
        if (Toggle* toggle = member.get(); toggle != nullptr && toggle->isOn()) {
            active.push_back(toggle);
        }
    }
    return active;
}

void ToggleGroup::Join(Toggle& toggle) {
    members.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(members, [&toggle](const Ref<Toggle>& member) { return member.get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& keptOn) {
    // ActiveToggles returns its own vector, so a listener that joins or leaves the group meanwhile
    // does not disturb the loop.
    for (Toggle* toggle : ActiveToggles()) {
        if (toggle != &keptOn) {
            toggle->SetIsOn(false);
        }
    }
}

void Toggle::SetIsOn(bool value) {
    Change(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Change(value, false);
}

void Toggle::Change(bool value, bool notify) {
    if (on == value) {
        return;
    }
    on = value;
    // Only turning on reaches the group; the SetIsOn(false) it sends to the others skips this
    // branch, so the calls do not bounce back.
    if (on && memberOf) {
        memberOf->TurnOthersOff(*this);
    }
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps a toggle listed once when it is given the same group again.
    if (ToggleGroup* old = memberOf.get()) {
        old->Leave(*this);
    }
    memberOf = group;
    if (group != nullptr) {
        group->Join(*this);
        // A toggle that arrives already on wins over the member that was on.
        if (on) {
            group->TurnOthersOff(*this);
        }
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    // The lock binds clicks only: SetIsOn(false) from code can still leave the group with none on.
    bool lockedOn = on && memberOf && !memberOf->allowSwitchOff;
    if (!lockedOn) {
        SetIsOn(!on);
    }
}

}  // namespace engine
