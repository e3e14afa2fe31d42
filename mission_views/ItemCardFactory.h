#pragma once

#include <string>

#include "data/model/List.h"
#include "mission_views/CardFactory.h"

namespace jyr::model {
class ItemCard;
}

namespace jyr::views {

// Builds item cards: the header (colour, picture, cost, score, name), the
// four characteristics blocks, the bonus links of the card as played and the
// media tips of the back, each in the card's colours.
class ItemCardFactory : public CardFactory {
public:
    explicit ItemCardFactory(eng::SceneObject* root) : CardFactory(root) {}

    // Before the first card and again whenever the caller relocalises.
    void InitLocalisation(LocalisationView* view, const LocString& frontHeaderCaracteristics,
                          const LocString& backMoreInformation);

    eng::SceneObject* GetCard(eCardType cardType, const model::Card* card) override;
    void SetFullSizeCard(const model::Card* card, eng::SceneObject* holder,
                         eng::SceneObject* gameboardsContainer) override;

    LocString loc_frontHeaderCaracteristics;

private:
    eng::SceneObject* GetSelectionCard(const model::ItemCard& card);
    eng::SceneObject* GetDeckCard(const model::ItemCard& card);
    void SetHeader(eng::SceneObject* cardObject, const model::ItemCard& card);
    void SetDescription(eng::SceneObject* cardObject, const model::ItemCard& card);
    void SetBonusLink(eng::SceneObject* gameboardsContainer, eng::SceneObject* front, const std::string& cardId);
    void SetBackTitle(eng::SceneObject* back, const model::ItemCard& card);

    // The names of the characteristics, joined by ", " in content and id alike.
    LocString JoinedNames(const model::List<std::string>& ids) const;
    LocString Name(const model::ItemCard& card) const;
    eng::Color TextColor(const model::ItemCard& card) const;
    eng::Color BackgroundColor(const model::ItemCard& card) const;
};

}  // namespace jyr::views
