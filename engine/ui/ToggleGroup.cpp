/*
 * Holds a set of toggles to one choice. Toggles register themselves through weak handles, and
 * NotifyToggleOn switches the others off by calling back into each toggle's own setter, which in
 * turn consults this group. Start and OnEnable both repair the state of the toggles registered by
 * then.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    const bool known = std::any_of(toggles.begin(), toggles.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; });
    if (!known) toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

// In order of registration. The pointers are raw, so code that runs handlers while looping should
// hold Refs, as NotifyToggleOn does.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles) {
        if (t) out.push_back(t.Get());
    }
    return out;
}

// Active here means switched on, not enabled.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) out.push_back(t);
    }
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// `toggle` must already be on; otherwise, with allowSwitchOff false, the last one on would refuse
// to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A snapshot of weak handles: the notifications' handlers may move
    // toggles between groups or destroy them.
    const std::vector<Ref<Toggle>> snapshot = toggles;
    for (const Ref<Toggle>& ref : snapshot) {
        Toggle* other = ref.Get();
        if (other == nullptr || other == &toggle) continue;
        if (notify) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const Ref<ToggleGroup> self(this);
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, since Toggle::Set would otherwise keep the last one on.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> snapshot = toggles;
    for (const Ref<Toggle>& ref : snapshot) {
        if (Toggle* t = ref.Get()) {
            if (notify) t->SetIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
        // A handler may have destroyed the group, and restoring the flag would then write to a
        // dead object.
        if (!self) return;
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> on = ActiveToggles();
    if (!allowSwitchOff && on.empty()) {
        const std::vector<Toggle*> all = Toggles();
        // The first registered toggle is chosen, and its handlers are notified.
        if (!all.empty()) all.front()->SetIsOn(true);
        return;
    }
    // Several toggles loaded as on: the first one stays on.
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::Register() {
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace eng
