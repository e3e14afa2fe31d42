#pragma once

#include <string>

namespace eng {

// What an input field accepts. Password and Pin hide what was typed.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };

// The text of a single-line input field with its caret and selection, and the
// rules that keep it valid. Positions are UTF-16 code units; the caret never
// sits inside a surrogate pair. Text set from code passes the same character
// checks as typed text, so a field never holds what the player could not type.
class TextEditing {
public:
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0 for no limit

    const std::u16string& Text() const { return text; }
    std::string TextUtf8() const;
    // The accepted part of `utf8`, replacing the whole text; the caret goes to the end.
    void SetText(const std::string& utf8);

    // What the field shows: the text, or one '*' per character when hidden.
    std::string DisplayText() const;
    bool IsHidden() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }

    int GetCaretPosition() const { return caret; }
    int GetSelectionAnchor() const { return anchor; }
    bool HasSelection() const { return caret != anchor; }
    int SelectionStart() const { return caret < anchor ? caret : anchor; }
    int SelectionEnd() const { return caret < anchor ? anchor : caret; }
    // Clamped to the text and moved off the middle of a surrogate pair.
    void SetCaret(int position, bool keepAnchor = false);
    void SelectAll();

    // Typed text replaces the selection; rejected characters are dropped one by one.
    // True when the text changed.
    bool Insert(const std::string& utf8);
    bool Backspace();
    bool Delete();
    void MoveLeft(bool extendSelection);
    void MoveRight(bool extendSelection);
    void MoveHome(bool extendSelection);
    void MoveEnd(bool extendSelection);

private:
    bool Accepts(char32_t c, const std::u16string& current, int position) const;
    bool InsertCodePoint(char32_t c);
    bool DeleteSelection();
    int Clamp(int position) const;

    std::u16string text;
    int caret = 0;
    int anchor = 0;
};

}  // namespace eng
