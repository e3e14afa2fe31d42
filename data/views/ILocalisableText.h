#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

namespace jyr::views {

// The layout settings of a UI text that the translator display switches.
struct TextLayoutSettings {
    bool verticalOverflow = false;    // else truncate
    bool horizontalOverflow = false;  // else wrap
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    bool operator==(const TextLayoutSettings&) const = default;
};

// What showing a localised text needs of a UI text, and no more: its content,
// rich-text flag, font and line layout. The UI toolkit's text component is
// given this face (directly, or by a thin adapter component on the same
// object); the localisation helpers find it on an object with
// GetComponent<ILocalisableText>.
class ILocalisableText {
public:
    virtual ~ILocalisableText() = default;

    // The object the text lies on; the localisation helpers are added to it.
    virtual eng::SceneObject& TextObject() const = 0;

    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetSupportRichText(bool value) = 0;

    // No value when the text has no font; "" when its font has no name.
    virtual std::optional<std::string> GetFontName() const = 0;
    // Loads the font resource at the path ("Fonts/ARIALUNI") and shows the
    // text in it. A missing resource is reported by the resource loader; the
    // text keeps its font and the answer is false.
    virtual bool SetFont(const std::string& resourcePath) = 0;

    // Lays the text out now (as forcing the canvases to update does) and
    // answers the first UTF-16 index of each line; no line when nothing shows.
    virtual std::vector<int> ForceLayoutLineStarts() = 0;
    // How many characters of the text are visible now.
    virtual int VisibleCharacterCount() const = 0;

    virtual TextLayoutSettings GetLayoutSettings() const = 0;
    virtual void SetLayoutSettings(const TextLayoutSettings& settings) = 0;
};

}  // namespace jyr::views
