#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class InputField;
}

// Keyboard navigation between the fields of the form on screen: Tab moves the
// focus to the next field that is shown (Shift+Tab to the previous one),
// wrapping around, and Enter validates the form. While it holds fields it
// takes Tab over from the event system, so a press moves the focus once.
class InputfieldNavigator : public eng::Component {
public:
    using OnValidateEvent = eng::Event<>;

    std::vector<eng::Ref<eng::InputField>> fields;
    OnValidateEvent OnValidate;

    eng::KeyCode switchKey = eng::KeyCode::Tab;
    eng::KeyCode switchKeyAlt = eng::KeyCode::None;
    eng::KeyCode switchBackKey = eng::KeyCode::LeftShift;
    eng::KeyCode switchBackKeyAlt = eng::KeyCode::RightShift;
    eng::KeyCode validationKey = eng::KeyCode::Return;
    eng::KeyCode validationKeyAlt = eng::KeyCode::KeypadEnter;

    void AddField(eng::InputField* field);
    void ClearFields();
    void ClearEvents() { OnValidate.Clear(); }
    void ClearAll();
    // False for an index outside the list or a field not shown; else the field takes the focus.
    bool SelectField(int index);
    // The first field whose object has that name.
    bool SelectField(const std::string& objectName);
    void Validate();
    void SwitchToNextField(bool reverse);
    // The first field, in list order, that is shown and has the focus; -1 when none has.
    int GetActiveFieldIndex() const;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool IsShown(const eng::InputField* field);
    // Tab belongs to this navigator exactly while it holds fields.
    void ClaimTab(bool claimed);
    bool KeyDown(eng::KeyCode key) const;
    bool KeyHeld(eng::KeyCode key) const;
};
