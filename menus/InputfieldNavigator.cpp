/*
 * Moves the focus through a list of input fields by key press and raises OnValidate on the
 * validation keys. Update polls the keys, SwitchToNextField steps on from the focused field, and
 * SelectField activates the first candidate that is shown. Holding fields also switches off the
 * current event system's own tab navigation, which clearing, disabling or destroying switches on
 * again.
 */
#include "menus/InputfieldNavigator.h"

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

void InputfieldNavigator::AddField(eng::InputField* field) {
    fields.emplace_back(field);
    ClaimTab(true);
}

void InputfieldNavigator::ClearFields() {
    fields.clear();
    ClaimTab(false);
}

void InputfieldNavigator::ClearAll() {
    ClearFields();
    ClearEvents();
}

bool InputfieldNavigator::IsShown(const eng::InputField* field) {
    return field != nullptr && field->IsActiveAndEnabled();
}

bool InputfieldNavigator::SelectField(int index) {
    if (index < 0 || index >= static_cast<int>(fields.size())) return false;
    eng::InputField* field = fields[static_cast<std::size_t>(index)].Get();
    if (!IsShown(field)) return false;
    field->ActivateInputField();
    return true;
}

bool InputfieldNavigator::SelectField(const std::string& objectName) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        eng::InputField* field = fields[i].Get();
        // The first field of that name decides: if it is hidden the result is false, and a later
        // duplicate is not tried.
        if (field != nullptr && field->Object().Name() == objectName) return SelectField(static_cast<int>(i));
    }
    return false;
}

void InputfieldNavigator::Validate() { OnValidate.Invoke(); }

int InputfieldNavigator::GetActiveFieldIndex() const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const eng::InputField* field = fields[i].Get();
        if (IsShown(field) && field->IsFocused()) return static_cast<int>(i);
    }
    return -1;
}

void InputfieldNavigator::SwitchToNextField(bool reverse) {
    int active = GetActiveFieldIndex();
    // Stepping back from -1 would land on index 1 of 3 fields, skipping the last, so nothing
    // happens without a focused field.
    if (active == -1 && reverse) return;
    const int count = static_cast<int>(fields.size());
    // At most one round, so the loop ends even when no field is shown.
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the index from going negative: of 3 fields, back from 0 gives (-1 +
        // 3) % 3 = 2, and forward from -1 gives 0.
        active = ((active + (reverse ? -1 : 1)) % count + count) % count;
        if (SelectField(active)) return;
    }
}

bool InputfieldNavigator::KeyDown(eng::KeyCode key) const {
    return key != eng::KeyCode::None && eng::Input::State().GetKeyDown(key);
}

bool InputfieldNavigator::KeyHeld(eng::KeyCode key) const {
    return key != eng::KeyCode::None && eng::Input::State().GetKey(key);
}

void InputfieldNavigator::Update() {
    if (KeyDown(switchKey) || KeyDown(switchKeyAlt)) {
        SwitchToNextField(KeyHeld(switchBackKey) || KeyHeld(switchBackKeyAlt));
    }
    if ((KeyDown(validationKey) || KeyDown(validationKeyAlt)) && !OnValidate.IsEmpty()) OnValidate.Invoke();
}

void InputfieldNavigator::ClaimTab(bool claimed) {
    // Without a current event system the claim is dropped, not stored for later.
    if (eng::EventSystem* events = eng::EventSystem::Current()) events->tabNavigation = !claimed;
}

void InputfieldNavigator::OnEnable() { ClaimTab(!fields.empty()); }

void InputfieldNavigator::OnDisable() { ClaimTab(false); }

void InputfieldNavigator::OnDestroy() { ClaimTab(false); }
