/*
 * Looks for ILocalisableText on the widget's own object at each call, and writes the plain content
 * when either that component or the localisation view is null.
 */
#include "core/views/LocalisedText.h"

#include "data/views/ILocalisableText.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"

namespace jyr::views {

void SetLocalisedText(LocalisationView* localisationView, eng::Text* text, const LocString& loc) {
    if (text == nullptr) return;
    ILocalisableText* face = text->Object().GetComponent<ILocalisableText>();
    if (localisationView != nullptr && face != nullptr) {
        localisationView->SetLocalisationText(face, loc);
        return;
    }
    text->text = loc.content;
}

}  // namespace jyr::views
