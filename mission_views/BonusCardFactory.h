#pragma once

#include <string>

#include "mission_views/CardFactory.h"

namespace jyr::model {
class BonusCard;
class OperatorEffect;
}  // namespace jyr::model

namespace jyr::views {

// Builds bonus cards: the effect (its value and pictogram), the cost, the
// name, the picture and the effect description; bonus cards keep the colours
// their templates are laid out in.
class BonusCardFactory : public CardFactory {
public:
    explicit BonusCardFactory(eng::SceneObject* root) : CardFactory(root) {}

    // Before the first card and again whenever the caller relocalises.
    void InitLocalisation(LocalisationView* view, const LocString& bonus, const LocString& backMoreInformation);

    eng::SceneObject* GetCard(eCardType cardType, const model::Card* card) override;
    // The game boards container is not used for bonus cards.
    void SetFullSizeCard(const model::Card* card, eng::SceneObject* holder,
                         eng::SceneObject* gameboardsContainer) override;

    // Shows exactly the one direct child of the container that stands for the effect.
    static void SetPicto(eng::SceneObject* pictoContainer, const model::OperatorEffect& effect);
    // The picto child's name for an effect ("Score_Picto", "SatisfactionMulti_Picto", ...).
    static std::string PictoName(const model::OperatorEffect& effect);
    // "+10" for an Add effect of factor 10, "x2" for a Mult effect of factor 2.
    static std::string EffectValue(const model::OperatorEffect& effect);

    LocString loc_bonus;

private:
    eng::SceneObject* GetSelectionCard(const model::BonusCard& card);
    eng::SceneObject* GetDeckCard(const model::BonusCard& card);
    void SetPictos(eng::SceneObject* cardObject, const model::BonusCard& card);
    void SetHeader(eng::SceneObject* cardObject, const model::BonusCard& card);
    void SetDescriptionDeck(eng::SceneObject* cardObject, const model::BonusCard& card);
    void SetDescription(eng::SceneObject* front, const model::BonusCard& card);
    void SetBackTitle(eng::SceneObject* back, const model::BonusCard& card, eng::Color bonusColor);

    // The card's first effect shown in the value text and the pictos; nothing
    // for a card without effects or whose first effect is not in the catalogue.
    void ShowEffect(eng::SceneObject* pictos, eng::Text* value, const model::BonusCard& card) const;
    const model::OperatorEffect* FirstEffect(const model::BonusCard& card) const;
    LocString Name(const model::BonusCard& card) const;
    // The description of the card's only effect; none when it has zero or several.
    bool OnlyEffectDescription(const model::BonusCard& card, LocString& description) const;
};

}  // namespace jyr::views
