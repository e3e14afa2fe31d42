#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace eng {

// A text drawn in the rectangle, laid out by `LayoutText` with the metrics of
// its font (see Font) or, without one, the fixed-advance model. The layout facts (lines, visible characters) are those of the
// text as it is shown now: a text that is not shown (inactive or disabled)
// has no lines and no visible characters.
class Text : public Graphic {
public:
    std::string text;
    // The name of a font resource under "Fonts/" (see Font): what measures
    // and draws the text.
    std::string font;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    TextLayoutResult GetLayout() const;
    int GetVisibleCharacterCount() const { return GetLayout().visibleCharacterCount; }
    std::vector<int> GetLineStarts() const { return GetLayout().lineStarts; }
    // Where each shown character is drawn, from the same layout.
    PlacedText GetPlacement() const;
    // The faces that measure and draw it; null for the fixed-advance model.
    TextLayoutSettings GetSettings() const { return Settings(); }
    int GetLineCount() const { return static_cast<int>(GetLayout().lineStarts.size()); }
    // The size the text would like, from its content alone (width) and at its
    // current width (height); used by content size fitters.
    float GetPreferredWidth() const;
    float GetPreferredHeight() const;

    static void Register();

private:
    TextLayoutSettings Settings() const;
};

}  // namespace eng
