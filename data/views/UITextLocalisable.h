#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/views/ILocalisableText.h"
#include "engine/object/Component.h"

namespace eng {
class Text;
}

namespace jyr::views {

// Gives the UI toolkit's text on the same object the face the localisation
// helpers need. It keeps nothing of its own: every call reads or writes the
// object's eng::Text, so a copy of the object (which carries this component
// by its registered name) works on the copied text. Fonts are font resources
// loaded by path; the text keeps the font's name. Without a text on the
// object, the first call logs an error and every answer is empty.
class UITextLocalisable : public eng::Component, public ILocalisableText {
public:
    eng::SceneObject& TextObject() const override { return Object(); }

    std::string GetText() const override;
    void SetText(const std::string& text) override;
    void SetSupportRichText(bool value) override;

    // No value when the text names no font.
    std::optional<std::string> GetFontName() const override;
    bool SetFont(const std::string& resourcePath) override;

    std::vector<int> ForceLayoutLineStarts() override;
    int VisibleCharacterCount() const override;

    TextLayoutSettings GetLayoutSettings() const override;
    void SetLayoutSettings(const TextLayoutSettings& settings) override;

    static void Register();

private:
    eng::Text* UIText() const;

    mutable bool missingReported = false;
};

}  // namespace jyr::views
