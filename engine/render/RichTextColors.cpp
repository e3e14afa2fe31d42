/*
 * Scans the text once for colour tags and records the colour that holds from the end of each tag;
 * a lookup then takes the last change at or before an index. Open spans live on a stack during the
 * scan, with the base colour at the bottom.
 */
#include "engine/render/RichTextColors.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

// -1 marks a character that is no hex digit.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> RichTextColors::Parse(const std::u16string& raw) {
    std::u16string value = raw;
    // The length test keeps a lone quote from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == u'#') {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Each pair of digits fills one channel: #FF8000 gives 1, 128/255 and 0, and alpha keeps
        // its 1 unless a fourth pair is there.
        for (size_t k = 0; k * 2 + 1 < value.size(); ++k) {
            const int high = HexDigit(value[1 + k * 2]);
            const int low = HexDigit(value[2 + k * 2]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    static const struct {
        const char16_t* name;
        Color color;
    } named[] = {
        {u"black", {0, 0, 0, 1}},      {u"white", {1, 1, 1, 1}},         {u"red", {1, 0, 0, 1}},
        {u"green", {0, 0.5f, 0, 1}},   {u"blue", {0, 0, 1, 1}},          {u"yellow", {1, 1, 0, 1}},
        {u"orange", {1, 0.65f, 0, 1}}, {u"grey", {0.5f, 0.5f, 0.5f, 1}}, {u"cyan", {0, 1, 1, 1}},
    };
    // Names match in lower case only.
    for (const auto& entry : named) {
        if (value == entry.name) return entry.color;
    }
    return std::nullopt;
}

RichTextColors::RichTextColors(const std::u16string& text, Color base) : base(base) {
    std::vector<Color> stack{base};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'<') continue;
        const size_t close = text.find(u'>', i);
        // With no '>' left, no later tag can be complete either.
        if (close == std::u16string::npos) break;
        const std::u16string body = text.substr(i + 1, close - i - 1);
        if (body.rfind(u"color=", 0) == 0) {
            // A bad colour pushes the surrounding one again, so its closing tag still has its own
            // entry to pop.
            stack.push_back(Parse(body.substr(6)).value_or(stack.back()));
        } else if (body == u"/color") {
            // A surplus closing tag leaves the base colour in place.
            if (stack.size() > 1) stack.pop_back();
        } else {
            // Other tags are stepped into, not skipped, so a colour tag after a stray '<' is still
            // found.
            continue;
        }
        // In "<color=red>A</color>B" red starts at index 11, the A, and the base colour returns at
        // 20, the B.
        changes.push_back({static_cast<int>(close + 1), stack.back()});
        i = close;
    }
}

Color RichTextColors::At(int index) const {
    Color color = base;
    for (const Change& change : changes) {
        if (change.index > index) break;
        color = change.color;
    }
    return color;
}

}  // namespace eng
