#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEditing.h"

namespace eng {

class Text;
class Graphic;

// A single-line text entry. Selecting it (pressing it, or `Select` from code)
// gives it the keyboard focus with the caret at the end of the text, and
// `ActivateInputField` also selects it; while it
// has the focus, the frame's typed text and editing keys (Backspace, Delete,
// arrows with Shift to select, Home, End) edit it. Return or keypad Enter
// submits: `onSubmit`, then the focus ends with `onEndEdit`. Escape restores
// the text it had when the focus began and ends the focus. Losing the
// selection ends the focus too. Tab is left to whoever navigates between fields.
//
// Text set from code passes the content type and character limit exactly
// like typed text, and notifies `onValueChanged` exactly like typing: once
// per real change.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;

    // Where the text is shown (hidden as '*' for passwords and pins), and
    // what is shown instead while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    std::string GetText() const { return editing.TextUtf8(); }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }

    ContentType GetContentType() const { return editing.contentType; }
    // The current text is checked again under the new rules.
    void SetContentType(ContentType type);
    int GetCharacterLimit() const { return editing.characterLimit; }
    void SetCharacterLimit(int limit);

    // Positions in UTF-16 code units. The caret is the moving end of the
    // selection (its focus); the anchor is the end that stays.
    int GetCaretPosition() const { return editing.GetCaretPosition(); }
    void SetCaretPosition(int position) { editing.SetCaret(position); }
    int GetSelectionAnchorPosition() const { return editing.GetSelectionAnchor(); }
    void SetSelectionAnchorPosition(int position);
    int GetSelectionFocusPosition() const { return editing.GetCaretPosition(); }
    void SetSelectionFocusPosition(int position) { editing.SetCaret(position, true); }

    bool IsFocused() const { return focused; }
    virtual void ActivateInputField();
    virtual void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

    static void Register();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Set(const std::string& value, bool notify);
    void Changed(const std::string& before);
    void Submit();
    void Cancel();
    void Refresh();

    TextEditing editing;
    // The serialized state, kept equal to the editing state so that a copy
    // of a live field copies what it holds now.
    std::string serializedText;
    ContentType serializedContentType = ContentType::Standard;
    int serializedCharacterLimit = 0;
    std::string textAtFocus;
    bool focused = false;
};

}  // namespace eng
