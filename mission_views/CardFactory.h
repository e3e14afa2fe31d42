#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/views/LocString.h"
#include "engine/object/Color.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace jyr::model {
class Card;
}

namespace jyr::managers {
class DataManager;
class LocalisationManager;
}  // namespace jyr::managers

namespace jyr::views {

class LocalisationView;

// The sizes a card is built at: the proposal grid of the card selection, the
// hand (also the collection and the results pages), and the full-size card
// (only filled in place, see SetFullSizeCard).
enum class eCardType { selection = 0, deck = 1, big = 2 };

// The common part of the two card builders: the managers they read texts and
// effects from, and the colour table every builder shares for the whole run.
// Each view that shows cards owns its builders; the table is filled from the
// "Colors" object of each root a builder is constructed over, and the first
// image of a name keeps its colour for the rest of the run.
class CardFactory {
public:
    // Takes the managers from the registry and adds the colours of the root's
    // "Colors" subtree to the shared table.
    explicit CardFactory(eng::SceneObject* root);
    virtual ~CardFactory() = default;
    CardFactory(const CardFactory&) = delete;
    CardFactory& operator=(const CardFactory&) = delete;

    // A fresh copy of the template of that size, filled for the card and named
    // with its id; null for a card of the other kind, no card or another size.
    // The caller parents, places and destroys it.
    virtual eng::SceneObject* GetCard(eCardType cardType, const model::Card* card) = 0;
    // Fills an existing full-size card (a holder with "Front" and "Back") for the card.
    virtual void SetFullSizeCard(const model::Card* card, eng::SceneObject* holder,
                                 eng::SceneObject* gameboardsContainer) = 0;

    // The colour of a colour id (id + "_Text" for a text colour); the item or
    // bonus fallback colour, with a warning, for an empty or unknown id.
    eng::Color GetColor(const std::string& colorID, bool isText, bool isItemCard) const;

    // The shared table; entries are only ever added.
    static const std::map<std::string, eng::Color>& ColorTable() { return colorByColorID; }
    // Empties the table, so each test starts as a fresh run.
    static void ResetColorTable() { colorByColorID.clear(); }

protected:
    // Descendant lookups: direct children first, then each child's subtree,
    // inactive objects included; a required miss is reported by the lookup.
    static eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name, bool required);
    static eng::Text* TextIn(eng::SceneObject* parent, const std::string& name, bool required);
    static eng::Image* ImageIn(eng::SceneObject* parent, const std::string& name, bool required);

    void ShowText(eng::Text* text, const LocString& loc) const;
    // Whether a picture resource exists at the path (a PNG or an SVG source).
    static bool PictureExists(const std::string& path);

    // The back's "Scroll View"/"Viewport"/"Content" list emptied and given one
    // tip per media of the card, each bullet in the tip colour.
    void SetMedias(eng::SceneObject* back, const model::Card& card, eng::Color tipColor) const;

    const managers::LocalisationManager* localisationManager = nullptr;
    const managers::DataManager* dataManager = nullptr;
    LocalisationView* localisationView = nullptr;
    LocString loc_backMoreInformation;

private:
    void AddColors(eng::SceneObject* root);

    static inline std::map<std::string, eng::Color> colorByColorID;
};

// The 8-bit colour of the user-interface constants as a 0..1 colour.
eng::Color ToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace jyr::views
