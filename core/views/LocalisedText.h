#pragma once

#include "data/views/LocString.h"

namespace eng {
class Text;
}

namespace jyr::views {
class LocalisationView;

// Shows a localised text in a UI text widget. When the widget's object offers
// the localisation face (ILocalisableText), the localisation view writes it,
// with the language's font and line starts; otherwise the content is written
// as it is. A missing widget is skipped.
void SetLocalisedText(LocalisationView* localisationView, eng::Text* text, const LocString& loc);

}  // namespace jyr::views
