#pragma once

#include <string>

#include "engine/object/Component.h"

namespace jyr::utils {

// Remembers the font a UI text had in its scene before it was first
// localised, so that a language on the scene's fonts can return to it.
class KeepOriginalFont : public eng::Component {
public:
    // The name of the font recorded; "" until then.
    std::string fontName;

    // Records the font name of the UI text on this object, once: a second
    // call, or an object without UI text, is reported and changes nothing.
    void SaveNameFont();
    const std::string& GetNameSavedFont() const { return fontName; }

    static void Register();

private:
    bool saved = false;
};

}  // namespace jyr::utils
