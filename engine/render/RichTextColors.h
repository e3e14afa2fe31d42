#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Color.h"

namespace eng {

// The colour each character of a rich text is drawn in: `<color=#RRGGBB>`,
// `<color=#RRGGBBAA>` or a named colour opens a span, `</color>` closes the
// innermost one; spans nest. Indexes are UTF-16 code units of the text as
// given (tags included), like the layout's. A colour that does not parse
// leaves the span in the colour around it.
class RichTextColors {
public:
    RichTextColors(const std::u16string& text, Color base);
    Color At(int index) const;

    static std::optional<Color> Parse(const std::u16string& value);

private:
    struct Change {
        int index;
        Color color;
    };
    std::vector<Change> changes;  // sorted by index
    Color base;
};

}  // namespace eng
