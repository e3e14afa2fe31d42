#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

// An on/off control. Its value changes notify `onValueChanged` synchronously,
// only when the value really changes, whether the player or code changed it.
//
// In a group that does not allow switching off, the last toggle on cannot be
// switched off. Switching B on in a group where A is on: B becomes on, A is
// switched off (A's notification), then B's notification.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* GetGroup() const { return groupRef.Get(); }
    // Joins `newGroup` (null leaves any group). A toggle that is on switches
    // the group's other toggles off.
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;

    static void Register();
    // The serialized on flag, for the registration of controls built on a toggle.
    static constexpr bool Toggle::*IsOnField() { return &Toggle::isOn; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void JoinGroup(ToggleGroup* newGroup, bool settle);

    bool isOn = true;
    Ref<ToggleGroup> groupRef;
    Ref<ToggleGroup> joined;
};

}  // namespace eng
