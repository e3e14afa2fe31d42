/*
 * Keeps an on/off value and applies its group's rules when that value changes. Clicks and setters
 * all end in Set, which asks the joined group about the other toggles and has it switch them off.
 * groupRef is the group chosen, while joined is the one this toggle is registered with, which it
 * has only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::OnEnable() { JoinGroup(groupRef.Get(), false); }

// groupRef is kept, so enabling again rejoins the same group.
void Toggle::OnDisable() { JoinGroup(nullptr, false); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
    groupRef = Ref<ToggleGroup>(newGroup);
    if (IsActiveAndEnabled()) JoinGroup(newGroup, true);
}

void Toggle::JoinGroup(ToggleGroup* newGroup, bool settle) {
    if (ToggleGroup* old = joined.Get(); old && old != newGroup) old->UnregisterToggle(*this);
    joined = Ref<ToggleGroup>(newGroup);
    if (newGroup == nullptr) return;
    newGroup->RegisterToggle(*this);
    if (settle && isOn && newGroup->IsActiveAndEnabled()) newGroup->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    ToggleGroup* activeGroup = joined.Get();
    // The group's rules bind only while both the group and this toggle are active.
    if (activeGroup && !(activeGroup->IsActiveAndEnabled() && IsActiveAndEnabled())) activeGroup = nullptr;
    // NOTE: the last toggle on in a group that forbids switching off stays on,
    // and since nothing changed nothing is notified.
    if (!value && activeGroup && !activeGroup->allowSwitchOff) {
        bool othersOn = false;
        for (Toggle* other : activeGroup->ActiveToggles()) othersOn = othersOn || other != this;
        if (!othersOn) return;
    }
    // Must come before NotifyToggleOn: the toggle that was on may go off only because it now finds
    // this one on.
    isOn = value;
    if (isOn && activeGroup) {
        // The others' handlers run first and may destroy this toggle.
        const Ref<Toggle> self(this);
        activeGroup->NotifyToggleOn(*this, notify);
        if (!self) return;
    }
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::Register() {
    ComponentRegistry::Register<Toggle>("Toggle")
        .Field("interactable", &Toggle::interactableFlag)
        .Field("targetGraphic", &Toggle::targetGraphic)
        .Field("isOn", &Toggle::isOn)
        .Field("group", &Toggle::groupRef);
}

}  // namespace eng
