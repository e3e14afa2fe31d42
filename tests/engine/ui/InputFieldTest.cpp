/*
 * Drives input fields with simulated taps, typing and key presses, and checks the text, caret,
 * focus and events that follow. The fields made by the fixture write their events into one shared
 * journal, and Take() hands over what has gathered since the last call, so a comparison covers
 * both the content and the order of events. Typed text reaches a field only while it has the
 * focus, so the tests tap or activate a field before typing.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::ContentType;
using eng::KeyCode;
using uitest::Journal;

// Reads the keys every frame, as a field navigator would.
struct KeyWatcher : eng::Component {
    Journal* journal = nullptr;
    // The parameter hides the member of the same name, so the address taken is that of the
    // caller's journal, which must outlive this component.
    explicit KeyWatcher(Journal& journal) : journal(&journal) {}
    // Reads the shared input state rather than field events, so it also sees a key that a focused
    // field has handled.
    void Update() override {
        const eng::InputState& input = eng::Input::State();
        if (input.GetKeyDown(KeyCode::Tab)) journal->push_back("Tab");
        if (input.GetKeyDown(KeyCode::Return)) journal->push_back("Return");
    }
};

class InputFieldTest : public kit::UiFixture {
protected:
    // Builds a 300 x 40 box with a label of the same size inside it, and prefixes each journal
    // entry with the field's name. Callers space the fields 400 apart in x so that they do not
    // overlap.
    eng::InputField& MakeField(const std::string& name, float x) {
        eng::SceneObject& object = uitest::MakeBox(canvas, name, {x, 0}, {300, 40});
        auto& label = uitest::MakeBox(object, "Text", {0, 0}, {300, 40}, false).AddComponent<eng::Text>();
        // The label covers the whole box, so it must not be a raycast target, or it could take the
        // tap meant for the field.
        label.raycastTarget = false;
        auto& field = object.AddComponent<eng::InputField>();
        field.textComponent = eng::Ref<eng::Text>(label);
        const eng::HandlerKey key = eng::HandlerKey::Explicit(&field);
        field.onValueChanged.Add(key, [this, name](std::string t) { journal.push_back(name + ".changed " + t); }).Release();
        field.onSubmit.Add(key, [this, name](std::string t) { journal.push_back(name + ".submit " + t); }).Release();
        field.onEndEdit.Add(key, [this, name](std::string t) { journal.push_back(name + ".endEdit " + t); }).Release();
        return field;
    }
    // Leaves the journal empty, so the next comparison sees only later events.
    Journal Take() { return std::exchange(journal, {}); }

    eng::SceneObject& canvas = uitest::MakeCanvas();
    Journal journal;
};

TEST_F(InputFieldTest, ContentTypeAndLimitHoldForTypedAndSetText) {
    eng::InputField& age = MakeField("Age", 0);
    age.SetContentType(ContentType::IntegerNumber);
    age.SetCharacterLimit(3);
    ui.Tap("Canvas/Age");
    // The letter is dropped, leaving 42. Of the next two digits only the 1 fits the limit of three
    // characters.
    ui.TypeText("4a2");
    ui.TypeText("17");
    EXPECT_EQ(age.GetText(), "421");
    // Set text passes the same filter: the x goes, and the minus sign counts towards the limit,
    // which leaves -99.
    age.SetText("x-99999");
    EXPECT_EQ(age.GetText(), "-99");
    // One change is reported for each call that types or sets text, not one for each character.
    EXPECT_EQ(Take(), (Journal{"Age.changed 42", "Age.changed 421", "Age.changed -99"}));

    eng::InputField& mail = MakeField("Mail", 400);
    mail.SetContentType(ContentType::EmailAddress);
    // The space and the second @ are dropped.
    mail.SetText("ann lee@@mail.org");
    EXPECT_EQ(mail.GetText(), "annlee@mail.org");

    eng::InputField& password = MakeField("Password", 800);
    password.SetContentType(ContentType::Password);
    ui.Tap("Canvas/Password");
    ui.TypeText("s3cret");
    EXPECT_EQ(password.GetText(), "s3cret");
    // The label shows one asterisk for each character, while GetText() keeps the real text.
    EXPECT_EQ(password.textComponent->text, "******");
    password.SetTextWithoutNotify("ab");
    EXPECT_EQ(password.textComponent->text, "**");
}

TEST_F(InputFieldTest, FocusEditingAndTheEndOfAnEdit) {
    eng::InputField& name = MakeField("Name", 0);
    eng::InputField& other = MakeField("Other", 400);
    // Set without an event, so the journal checked below starts with the Backspace.
    name.SetTextWithoutNotify("Ann");
    EXPECT_FALSE(name.IsFocused());
    ui.TypeText("ignored");  // nothing has the focus

    ui.Tap("Canvas/Name");
    EXPECT_TRUE(name.IsFocused());
    // Focusing puts the caret after the last of the three characters.
    EXPECT_EQ(name.GetCaretPosition(), 3);
    // Backspace turns Ann into An, Home moves the caret to 0, and the J typed there gives JAn with
    // the caret at 1.
    ui.PressKey(KeyCode::Backspace);
    ui.PressKey(KeyCode::Home);
    ui.TypeText("J");
    EXPECT_EQ(name.GetText(), "JAn");
    EXPECT_EQ(name.GetCaretPosition(), 1);

    // Selecting another field ends this edit.
    ui.Tap("Canvas/Other");
    EXPECT_FALSE(name.IsFocused());
    EXPECT_TRUE(other.IsFocused());
    // Home changes no text and so reports nothing. Losing the focus ends the edit without a
    // submit.
    EXPECT_EQ(Take(), (Journal{"Name.changed An", "Name.changed JAn", "Name.endEdit JAn"}));

    // Escape puts back the text the edit began with.
    ui.TypeText("xy");
    // The edit began with an empty text, so restoring it counts as a change and is reported before
    // the end of the edit.
    ui.PressKey(KeyCode::Escape);
    EXPECT_EQ(other.GetText(), "");
    EXPECT_EQ(Take(), (Journal{"Other.changed xy", "Other.changed ", "Other.endEdit "}));

    // Not interactable: the press neither focuses nor edits.
    other.SetInteractable(false);
    ui.Tap("Canvas/Other");
    ui.TypeText("z");
    EXPECT_FALSE(other.IsFocused());
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(InputFieldTest, TabAndEnterReachTheirHandlers) {
    eng::InputField& field = MakeField("Field", 0);
    // The watcher writes to the same journal as the field, which shows the order between the two.
    canvas.AddComponent<KeyWatcher>(journal);
    ui.Tap("Canvas/Field");
    ui.TypeText("hi");
    ui.PressKey(KeyCode::Tab);
    EXPECT_TRUE(field.IsFocused()) << "Tab is left to the navigation";
    ui.PressKey(KeyCode::Return);
    EXPECT_FALSE(field.IsFocused());
    // Return submits first and then ends the edit, and the watcher still sees the key afterwards.
    EXPECT_EQ(Take(), (Journal{"Field.changed hi", "Tab", "Field.submit hi", "Field.endEdit hi", "Return"}));

    // The field stays selected; a click brings the focus back.
    EXPECT_EQ(eng::EventSystem::Current()->GetCurrentSelectedGameObject(), &field.Object());
    ui.Tap("Canvas/Field");
    EXPECT_TRUE(field.IsFocused());
}

TEST_F(InputFieldTest, SelectionAnchorAndFocusCanBeSetFromCode) {
    eng::InputField& field = MakeField("Field", 0);
    field.SetText("hello");
    // Setting the caret moves the anchor as well. Moving only the focus position to 4 then selects
    // characters 1 to 3, "ell".
    field.SetCaretPosition(1);
    field.SetSelectionFocusPosition(4);
    EXPECT_EQ(field.GetSelectionAnchorPosition(), 1);
    EXPECT_EQ(field.GetSelectionFocusPosition(), 4);
    field.SetSelectionAnchorPosition(9);  // clamped to the text
    // The anchor may lie behind the focus position; the two are not swapped.
    EXPECT_EQ(field.GetSelectionAnchorPosition(), 5);
    EXPECT_EQ(field.GetSelectionFocusPosition(), 4);
    field.ActivateInputField();
    EXPECT_EQ(eng::EventSystem::Current()->GetCurrentSelectedGameObject(), &field.Object());
    // Had the selection from 5 back to 4 survived activation, the typed character would have
    // replaced the "o".
    ui.TypeText("!");
    EXPECT_EQ(field.GetText(), "hello!") << "the focus puts the caret at the end";
}

TEST_F(InputFieldTest, ASelectionSurvivesFramesWithoutTypingAndTypingReplacesIt) {
    eng::InputField& field = MakeField("Field", 0);
    ui.Tap("Canvas/Field");
    ui.TypeText("abcdef");
    // The selection is set after the tap, because gaining the focus moves the caret to the end.
    field.SetSelectionAnchorPosition(0);
    field.SetSelectionFocusPosition(3);
    kit.Frames(5);
    EXPECT_EQ(field.GetText(), "abcdef") << "nothing typed deletes nothing";
    EXPECT_EQ(field.GetSelectionAnchorPosition(), 0);
    EXPECT_EQ(field.GetSelectionFocusPosition(), 3);
    // The typed character takes the place of the selected "abc".
    ui.TypeText("X");
    EXPECT_EQ(field.GetText(), "Xdef");
}

}  // namespace
