/*
 * Hands the text and a snapshot of its settings to the layout functions. Nothing is cached here:
 * each query builds the settings and runs the layout again, so changes to the fields or the
 * rectangle show up at the next call.
 */
#include "engine/ui/Text.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Layout and placement both use these settings, so they agree on size, wrapping and font. The
// alignment is not among the values copied.
TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    const glm::vec2 size = GetRectTransform().GetSize();
    s.width = size.x;
    s.height = size.y;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.richText = supportRichText;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    s.faces = Font::FacesNamed(font);
    return s;
}

TextLayoutResult Text::GetLayout() const {
    // A text that is not shown reports an empty result without running the layout.
    if (!IsActiveAndEnabled()) return {};
    return LayoutText(text, Settings());
}

PlacedText Text::GetPlacement() const {
    if (!IsActiveAndEnabled()) return {};
    return PlaceText(text, Settings());
}

// Has no check for being shown, unlike GetLayout, so a hidden text can still be measured.
float Text::GetPreferredWidth() const { return LayoutText(text, Settings()).preferredWidth; }

float Text::GetPreferredHeight() const { return LayoutText(text, Settings()).preferredHeight; }

void Text::Register() {
    // The colour and raycast target are inherited members, registered here beside the text's own.
    ComponentRegistry::Register<Text>("Text")
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("supportRichText", &Text::supportRichText)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow);
}

}  // namespace eng
