/*
 * Joins the text editing state to the label, the placeholder, the selection and the keyboard. Text
 * changes from code and from typing both go into `editing`, then through Refresh, which mirrors
 * the result to the serialized fields and the visible components before onValueChanged reports a
 * real difference. Focus is a flag that ActivateInputField raises and DeactivateInputField lowers,
 * and OnUpdateSelected edits only while it is up. Event handlers may destroy the field, so Submit,
 * Cancel and OnUpdateSelected check a Ref before going on.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {

void InputField::Awake() {
    Selectable::Awake();
    // The rules go in before the text, so that SetText checks the loaded text against them.
    // Refresh then writes the accepted values back, and no onValueChanged is sent for the initial
    // text.
    editing.contentType = serializedContentType;
    editing.characterLimit = serializedCharacterLimit < 0 ? 0 : serializedCharacterLimit;
    editing.SetText(serializedText);
    Refresh();
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Set(const std::string& value, bool notify) {
    const std::string before = editing.TextUtf8();
    editing.SetText(value);
    if (notify) Changed(before);
    else Refresh();
}

// Refreshes before notifying, so a handler already sees the new label and serialized text. Nothing
// of the field is touched after the event, since a handler may destroy it.
void InputField::Changed(const std::string& before) {
    Refresh();
    const std::string now = editing.TextUtf8();
    if (now != before) onValueChanged.Invoke(now);
}

void InputField::SetContentType(ContentType type) {
    editing.contentType = type;
    // Setting the same text again runs it through the new rule; onValueChanged follows only if the
    // rule altered it.
    SetText(editing.TextUtf8());
}

void InputField::SetCharacterLimit(int limit) {
    editing.characterLimit = limit < 0 ? 0 : limit;
    SetText(editing.TextUtf8());
}

void InputField::SetSelectionAnchorPosition(int position) {
    const int focus = editing.GetCaretPosition();
    // The first call drops the selection at the new anchor, the second stretches it back to the
    // old caret: with the caret at 5 and a position of 2, the selection runs from 2 to 5.
    editing.SetCaret(position);
    editing.SetCaret(focus, true);
}

void InputField::Refresh() {
    serializedText = editing.TextUtf8();
    serializedContentType = editing.contentType;
    serializedCharacterLimit = editing.characterLimit;
    if (Text* label = textComponent.Get()) label->text = editing.DisplayText();
    if (Graphic* shown = placeholder.Get()) shown->SetEnabled(editing.Text().empty());
}

void InputField::ActivateInputField() {
    if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Raised before the selection changes below, because selecting the object can lead through
    // OnSelect back here, where the guard then returns at once.
    focused = true;
    textAtFocus = editing.TextUtf8();
    editing.MoveEnd(false);
    // The keyboard reaches the selected object only, so a field focused from
    // code becomes the selection (inside its own selection it already is).
    if (EventSystem* system = EventSystem::Current(); system && system->GetCurrentSelectedGameObject() != &Object()) {
        system->SetSelectedGameObject(&Object());
    }
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Lowered before the event, so a handler that ends the focus again returns at the guard and
    // onEndEdit is sent once per focus.
    focused = false;
    editing.SetCaret(editing.GetCaretPosition());
    onEndEdit.Invoke(editing.TextUtf8());
}

// Submitting ends the focus without changing the selection, so a click activates the field itself
// instead of waiting for a new OnSelect.
void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::Submit() {
    const Ref<InputField> self(this);
    onSubmit.Invoke(editing.TextUtf8());
    if (self) DeactivateInputField();
}

// Restoring "abc" after typing "abcd" sends onValueChanged and then onEndEdit, both with "abc";
// onSubmit is not sent.
void InputField::Cancel() {
    const Ref<InputField> self(this);
    const std::string before = editing.TextUtf8();
    editing.SetText(textAtFocus);
    Changed(before);
    if (self) DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused) return;
    const EventSystem* system = EventSystem::Current();
    const InputState& input = system ? system->GetInput() : Input::State();
    const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    // Taken before any key is applied, so all of a frame's edits together send at most one
    // onValueChanged.
    const std::string before = editing.TextUtf8();
    if (input.GetKeyDown(KeyCode::Backspace)) editing.Backspace();
    if (input.GetKeyDown(KeyCode::Delete)) editing.Delete();
    if (input.GetKeyDown(KeyCode::LeftArrow)) editing.MoveLeft(shift);
    if (input.GetKeyDown(KeyCode::RightArrow)) editing.MoveRight(shift);
    if (input.GetKeyDown(KeyCode::Home)) editing.MoveHome(shift);
    if (input.GetKeyDown(KeyCode::End)) editing.MoveEnd(shift);
    // Control characters in the typed text are never content; the keys above edit.
    editing.Insert(input.GetInputString());
    const Ref<InputField> self(this);
    Changed(before);
    // A change handler may have destroyed the field or taken its focus.
    if (!self || !focused) return;
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
        Submit();
    } else if (input.GetKeyDown(KeyCode::Escape)) {
        Cancel();
    }
    // Uses only the argument, since Submit or Cancel may have ended with the field destroyed.
    eventData.Use();
}

void InputField::Register() {
    ComponentRegistry::Register<InputField>("InputField")
        .Field("interactable", &InputField::interactableFlag)
        .Field("targetGraphic", &InputField::targetGraphic)
        .Field("text", &InputField::serializedText)
        .Field("contentType", &InputField::serializedContentType)
        .Field("characterLimit", &InputField::serializedCharacterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
}

}  // namespace eng
