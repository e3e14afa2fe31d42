#pragma once

#include "engine/object/Component.h"

namespace jyr::views {

class ILocalisableText;

// Keeps closing marks from starting a line of a Chinese or Japanese UI text.
// The correction needs the laid-out lines, so a text not yet visible is
// corrected when it shows, and again each time it shows anew.
class CorrectionForLanguage : public eng::Component {
public:
    // The text was hidden and must be corrected when it shows.
    bool bBecomeVisible = false;

    void Init();
    void Update() override;

    static void Register();

private:
    ILocalisableText* Text() const;
    void Correct(ILocalisableText& text);
};

}  // namespace jyr::views
