/*
 * Edits a line of text held as UTF-16, with `caret` and `anchor` counted in code units and the
 * selection lying between them. Input arrives as UTF-8, is split into code points and passes one
 * at a time through Accepts and the length limit in InsertCodePoint. Typing and deleting remove a
 * selection first. Caret movement goes through Clamp, which keeps positions inside the text and
 * out of the middle of surrogate pairs.
 */
#include "engine/ui/TextEditing.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Utf16.h"

namespace eng {

namespace {

// ASCII digits only; digits of other scripts are refused.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// The dot and the at sign are left out because Accepts limits where or how often they may occur.
bool IsEmailSymbol(char32_t c) {
    static constexpr std::u32string_view symbols = U"!#$%&'*+-/=?^_`{|}~";
    return symbols.find(c) != std::u32string_view::npos;
}

std::u32string CodePoints(const std::string& utf8) {
    const std::u16string units = ToUtf16(utf8);
    std::u32string out;
    for (size_t i = 0; i < units.size(); ++i) {
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // The pair D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate
            // without its partner is passed on as it is.
            out += 0x10000 + ((static_cast<char32_t>(units[i]) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else {
            out += units[i];
        }
    }
    return out;
}

// The reverse of the joining in CodePoints: 0x1F600 splits back into D83D and DE00.
std::u16string Units(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
}

}  // namespace

std::string TextEditing::TextUtf8() const { return ToUtf8(text); }

// Judges one character by the text it would join; `position` is the code unit index where it would
// go.
bool TextEditing::Accepts(char32_t c, const std::u16string& current, int position) const {
    // A single-line field never holds a line break or another control character.
    if (c < 0x20 || c == 0x7F) return false;
    const bool hasMinus = current.find(u'-') != std::u16string::npos;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            // Nothing may go in front of an existing minus: with "-3" and the caret at 0, a digit
            // would leave the minus in the middle.
            if (IsDigit(c)) return !(position == 0 && hasMinus);
            return c == U'-' && position == 0 && !hasMinus;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return !(position == 0 && hasMinus);
            if (c == U'-') return position == 0 && !hasMinus;
            return c == U'.' && current.find(u'.') == std::u16string::npos && !(position == 0 && hasMinus);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::EmailAddress:
            if (IsDigit(c) || IsAsciiLetter(c) || IsEmailSymbol(c)) return true;
            if (c == U'@') return current.find(u'@') == std::u16string::npos;
            if (c == U'.') {
                // Both neighbours are checked, so in "a.b" a second dot is refused at positions 1
                // and 2.
                const bool afterDot = position > 0 && current[position - 1] == u'.';
                const bool beforeDot = position < static_cast<int>(current.size()) && current[position] == u'.';
                return !afterDot && !beforeDot;
            }
            return false;
    }
    return false;
}

bool TextEditing::InsertCodePoint(char32_t c) {
    if (!Accepts(c, text, caret)) return false;
    const std::u16string units = Units(c);
    // The limit counts code units, so a surrogate pair needs room for two. Zero or less means no
    // limit.
    if (characterLimit > 0 && static_cast<int>(text.size() + units.size()) > characterLimit) return false;
    text.insert(static_cast<size_t>(caret), units);
    caret += static_cast<int>(units.size());
    anchor = caret;
    return true;
}

void TextEditing::SetText(const std::string& utf8) {
    text.clear();
    caret = anchor = 0;
    // Loaded text obeys the same rules as typing: "12a3" in a Pin field becomes "123". The caret
    // ends up after the last accepted character.
    for (char32_t c : CodePoints(utf8)) InsertCodePoint(c);
}

std::string TextEditing::DisplayText() const {
    if (!IsHidden()) return ToUtf8(text);
    size_t characters = 0;
    // Skipping low surrogates gives one star for each character, not two for a pair.
    for (char16_t unit : text) characters += IsLowSurrogate(unit) ? 0 : 1;
    return std::string(characters, '*');
}

int TextEditing::Clamp(int position) const {
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    // With a pair at indexes 0 and 1, position 1 becomes 0.
    if (position > 0 && position < static_cast<int>(text.size()) && IsLowSurrogate(text[position])) --position;
    return position;
}

void TextEditing::SetCaret(int position, bool keepAnchor) {
    caret = Clamp(position);
    if (!keepAnchor) anchor = caret;
}

void TextEditing::SelectAll() {
    anchor = 0;
    caret = static_cast<int>(text.size());
}

bool TextEditing::DeleteSelection() {
    if (!HasSelection()) return false;
    const int start = SelectionStart();
    text.erase(static_cast<size_t>(start), static_cast<size_t>(SelectionEnd() - start));
    caret = anchor = start;
    return true;
}

bool TextEditing::Insert(const std::string& utf8) {
    // Nothing typed replaces nothing: a frame without typing keeps the selection.
    if (utf8.empty()) return false;
    const std::u16string before = text;
    // Removed before inserting, so its length no longer counts against the limit and its
    // characters no longer block new ones.
    DeleteSelection();
    for (char32_t c : CodePoints(utf8)) InsertCodePoint(c);
    // Replacing a selection with identical text counts as no change; losing a selection to refused
    // input counts as one.
    return text != before;
}

bool TextEditing::Backspace() {
    if (DeleteSelection()) return true;
    if (caret == 0) return false;
    // Clamp steps back over a whole pair, so both halves are erased together.
    const int from = Clamp(caret - 1);
    text.erase(static_cast<size_t>(from), static_cast<size_t>(caret - from));
    caret = anchor = from;
    return true;
}

bool TextEditing::Delete() {
    if (DeleteSelection()) return true;
    if (caret >= static_cast<int>(text.size())) return false;
    int to = caret + 1;
    // Takes in the second half of a pair, so that no lone surrogate is left behind.
    if (to < static_cast<int>(text.size()) && IsLowSurrogate(text[to])) ++to;
    text.erase(static_cast<size_t>(caret), static_cast<size_t>(to - caret));
    return true;
}

void TextEditing::MoveLeft(bool extend) {
    // Without extending, a selection collapses to its left edge instead of moving one step
    // further.
    if (!extend && HasSelection()) {
        SetCaret(SelectionStart());
        return;
    }
    SetCaret(caret - 1, extend);
}

void TextEditing::MoveRight(bool extend) {
    if (!extend && HasSelection()) {
        SetCaret(SelectionEnd());
        return;
    }
    int to = caret + 1;
    // Clamp rounds down, so without this step the caret would stay stuck in front of a pair.
    if (to < static_cast<int>(text.size()) && IsLowSurrogate(text[to])) ++to;
    SetCaret(to, extend);
}

void TextEditing::MoveHome(bool extend) { SetCaret(0, extend); }

void TextEditing::MoveEnd(bool extend) { SetCaret(static_cast<int>(text.size()), extend); }

}  // namespace eng
