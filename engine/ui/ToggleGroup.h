#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {

class Toggle;

// At most one of its toggles is on; with `allowSwitchOff` false, exactly one
// once any has been on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    // Switches every toggle off, the last one included.
    void SetAllTogglesOff(bool notify = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches off every toggle but `toggle`, notifying each one or none.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    static void Register();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void EnsureValidState();

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace eng
