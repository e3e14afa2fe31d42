/*
 * Creates or fills the scene objects that show a bonus card, looking up template children by name
 * and writing texts, pictures and pictograms into them. GetCard instantiates a selection or deck
 * template, while SetFullSizeCard fills the front and back of a holder that already exists. Both
 * go through SetPictos and SetHeader, and the effect shown is resolved from the card's first
 * effect id against the data manager's catalogue. InitLocalisation has to be called beforehand,
 * because the header and the back title use the texts it stores. Children a template lacks are
 * mostly skipped, which leaves the rest of the card filled.
 */
#include "mission_views/BonusCardFactory.h"

#include <memory>

#include "core/log/JLog.h"
#include "core/utils/UIConsts.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Card.h"
#include "data/model/Cards.h"
#include "data/model/Effect.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace jyr::views {

using model::LocMarevoConsts;
using model::Operator_Type;
using model::Target_Property;
using model::Target_Type;
using utils::JLog;
using utils::UIConsts;

// Only stores the values. SetHeader and SetBackTitle read them while filling a card, so a later
// call affects the cards filled after it.
void BonusCardFactory::InitLocalisation(LocalisationView* view, const LocString& bonus,
                                        const LocString& backMoreInformation) {
    localisationView = view;
    loc_bonus = bonus;
    loc_backMoreInformation = backMoreInformation;
}

// The cast gives null both for a null card and for a card of another kind, so either one returns
// nullptr. The new object is instantiated without a parent, and placing it is left to the caller.
eng::SceneObject* BonusCardFactory::GetCard(eCardType cardType, const model::Card* card) {
    const auto* bonus = dynamic_cast<const model::BonusCard*>(card);
    if (bonus == nullptr) return nullptr;
    switch (cardType) {
        case eCardType::selection: return GetSelectionCard(*bonus);
        case eCardType::deck: return GetDeckCard(*bonus);
        // The big card is filled into an existing holder, not created, so it has no object to
        // return here.
        case eCardType::big: JLog::Error("Do not use GetCard for big card prefer SetFullSizeCard"); return nullptr;
        default: return nullptr;
    }
}

// The selection card carries the effect, cost, title and picture but no description. Returns
// nullptr when the template cannot be instantiated.
eng::SceneObject* BonusCardFactory::GetSelectionCard(const model::BonusCard& card) {
    eng::SceneObject* cardObject = eng::Instantiate(UIConsts::MISSION_BONUS_CARD_TEMPLATE_PATH);
    if (cardObject == nullptr) return nullptr;
    cardObject->SetName(card.id);
    SetPictos(cardObject, card);
    SetHeader(cardObject, card);
    return cardObject;
}

// Same steps as the selection card on another template, plus the description block.
eng::SceneObject* BonusCardFactory::GetDeckCard(const model::BonusCard& card) {
    eng::SceneObject* cardObject = eng::Instantiate(UIConsts::BONUS_GAME_CARD);
    if (cardObject == nullptr) return nullptr;
    cardObject->SetName(card.id);
    SetPictos(cardObject, card);
    SetHeader(cardObject, card);
    SetDescriptionDeck(cardObject, card);
    return cardObject;
}

// Nothing is changed when the holder is null or the card is not a bonus card. Front and back are
// looked up separately, so a holder that has just one of them still gets that side filled.
void BonusCardFactory::SetFullSizeCard(const model::Card* card, eng::SceneObject* holder,
                                       eng::SceneObject* /*gameboardsContainer*/) {
    const auto* bonus = dynamic_cast<const model::BonusCard*>(card);
    if (holder == nullptr || bonus == nullptr) return;
    eng::SceneObject* front = Child(holder, "Front", true);
    if (front != nullptr) {
        SetPictos(front, *bonus);
        SetHeader(front, *bonus);
        SetDescription(front, *bonus);
    }
    // The bonus colour is the one the template lays the front title out in.
    eng::Color bonusColor;
    if (eng::Text* title = TextIn(front, "Title_Text", true)) bonusColor = title->color;
    if (eng::SceneObject* back = Child(holder, "Back", true)) {
        // The colour read from the front is used on the back for the second title and the tips'
        // bullets. It keeps its default value if the front has no title.
        SetBackTitle(back, *bonus, bonusColor);
        SetMedias(back, *bonus, bonusColor);
    }
}

void BonusCardFactory::SetPictos(eng::SceneObject* cardObject, const model::BonusCard& card) {
    // Templates may use either of two names for the indicator. The first is looked up as optional
    // because a miss is expected to fall through to the second.
    eng::SceneObject* indicator = Child(cardObject, "Bonus_Indicator", false);
    if (indicator == nullptr) indicator = Child(cardObject, "Target_Indicator", true);
    eng::Text* value = TextIn(indicator, "Value", true);
    eng::SceneObject* pictos = Child(indicator, "Pictos", true);
    if (eng::SceneObject* diamond = Child(cardObject, "Diamond_Indicator", true)) {
        // The cost has its own "Value" text under the diamond, separate from the indicator's
        // "Value" that shows the effect.
        if (eng::Text* cost = TextIn(diamond, "Value", true)) cost->text = std::to_string(card.cost);
    }
    ShowEffect(pictos, value, card);
}

void BonusCardFactory::SetHeader(eng::SceneObject* cardObject, const model::BonusCard& card) {
    ShowText(TextIn(cardObject, "Title_Text", true), Name(card));
    // Looked up as optional, and ShowText ignores a null text, so a template without this label is
    // accepted.
    ShowText(TextIn(cardObject, "Bonus_Text", false), loc_bonus);
    eng::SceneObject* colorObject = Child(cardObject, "Image_Color", true);
    // A bonus card without its own picture shows an empty image, not the template's.
    if (eng::Image* image = ImageIn(colorObject, "Image", true)) {
        // The path has no extension: a card with id "b12" looks for "b12" in the bonus images
        // folder, and PictureExists tries the supported extensions.
        const std::string picture = UIConsts::GUI_BONUS_CARD_IMAGES + "/" + card.id;
        image->sprite = PictureExists(picture) ? picture : std::string();
    }
}

void BonusCardFactory::SetDescriptionDeck(eng::SceneObject* cardObject, const model::BonusCard& card) {
    eng::SceneObject* infos = Child(cardObject, "Infos", true);
    if (infos == nullptr) return;
    // The block is switched on here, so a template may keep it inactive.
    infos->SetActive(true);
    LocString description;
    // With zero or several effects the text is left as the template has it, while the pictogram
    // and value below still show the first effect.
    if (OnlyEffectDescription(card, description)) ShowText(TextIn(infos, "Text", true), description);
    eng::SceneObject* bonusInfo = Child(infos, "Bonus_info", true);
    eng::SceneObject* pictos = Child(bonusInfo, "Pictos", true);
    eng::Text* value = TextIn(bonusInfo, "Text", true);
    ShowEffect(pictos, value, card);
}

// Fills two different texts: "Text" with the card's own description and "Effect_Text" with that of
// its single effect. The first needs the localisation manager and is left untouched without it.
void BonusCardFactory::SetDescription(eng::SceneObject* front, const model::BonusCard& card) {
    if (localisationManager != nullptr) {
        ShowText(TextIn(front, "Text", true),
                 localisationManager->GetCardsLoc_Value(card.id, LocMarevoConsts::Loc_Bonus_Card::Description));
    }
    eng::Text* effectText = TextIn(front, "Effect_Text", true);
    LocString description;
    if (OnlyEffectDescription(card, description)) ShowText(effectText, description);
    eng::SceneObject* bonusInfo = Child(front, "Bonus_Info", true);
    eng::Text* value = TextIn(bonusInfo, "Text", true);
    eng::SceneObject* pictos = Child(bonusInfo, "Pictos", true);
    ShowEffect(pictos, value, card);
}

void BonusCardFactory::SetBackTitle(eng::SceneObject* back, const model::BonusCard& card, eng::Color bonusColor) {
    ShowText(TextIn(back, "Title_Text", false), Name(card));
    if (eng::Text* title2 = TextIn(back, "Title2_Text", false)) {
        title2->color = bonusColor;
        ShowText(title2, loc_backMoreInformation);
    }
}

// The pictos and the value are independent, so a template with just one of them still shows that
// one. When no effect is found, both keep what they already display.
void BonusCardFactory::ShowEffect(eng::SceneObject* pictos, eng::Text* value, const model::BonusCard& card) const {
    const model::OperatorEffect* effect = FirstEffect(card);
    if (effect == nullptr) return;
    if (pictos != nullptr) SetPicto(pictos, *effect);
    if (value != nullptr) value->text = EffectValue(*effect);
}

// Only the first id is considered; if it is empty or unknown, the later ids are not tried. The
// search is linear and the first entry with a matching id wins.
const model::OperatorEffect* BonusCardFactory::FirstEffect(const model::BonusCard& card) const {
    if (!card.effectsIds || card.effectsIds->empty()) return nullptr;
    const std::string& id = card.effectsIds->front();
    if (id.empty() || dataManager == nullptr) return nullptr;
    const std::shared_ptr<model::Cards> catalogue = dataManager->GetCards();
    if (!catalogue || !catalogue->operatorEffects) return nullptr;
    for (const std::shared_ptr<model::OperatorEffect>& effect : *catalogue->operatorEffects) {
        // The caller gets a plain pointer without ownership. It is valid only while the
        // catalogue's shared pointer keeps the effect alive, so it should be used at once and not
        // stored.
        if (effect && effect->id == id) return effect.get();
    }
    return nullptr;
}

void BonusCardFactory::SetPicto(eng::SceneObject* pictoContainer, const model::OperatorEffect& effect) {
    if (pictoContainer == nullptr) return;
    const std::string chosen = PictoName(effect);
    // Children that do not match are switched off as well, which clears the pictogram of an
    // earlier effect. If no child has the chosen name, the container ends up showing none.
    for (eng::SceneObject* child : pictoContainer->GetChildren()) child->SetActive(child->Name() == chosen);
}

// The target type selects between the plain and the "Multi" pictogram for satisfaction and score;
// budget has a single one. A Turn effect on satisfaction gives "SatisfactionMulti_Picto".
std::string BonusCardFactory::PictoName(const model::OperatorEffect& effect) {
    const bool turn = effect.targetType == Target_Type::Turn;
    switch (effect.targetProperty) {
        case Target_Property::Satisfaction: return turn ? "SatisfactionMulti_Picto" : "Satisfaction_Picto";
        case Target_Property::Budget: return "Budget_Picto";
        // Score shares the return after the switch, which also covers a value outside the listed
        // ones.
        case Target_Property::Score: break;
    }
    return turn ? "ScoreMulti_Picto" : "Score_Picto";
}

// Every operator other than Add is shown with "x".
std::string BonusCardFactory::EffectValue(const model::OperatorEffect& effect) {
    return (effect.operatorType == Operator_Type::Add ? "+" : "x") + std::to_string(effect.factor);
}

// Gives an empty LocString when there is no localisation manager.
LocString BonusCardFactory::Name(const model::BonusCard& card) const {
    if (localisationManager == nullptr) return LocString();
    return localisationManager->GetCardsLoc_Value(card.id, LocMarevoConsts::Loc_Bonus_Card::Name);
}

// The output parameter is written only when the result is true. The size check also makes the call
// to front() valid.
bool BonusCardFactory::OnlyEffectDescription(const model::BonusCard& card, LocString& description) const {
    if (!card.effectsIds || card.effectsIds->size() != 1 || localisationManager == nullptr) return false;
    description = localisationManager->GetCardsLoc_Value(card.effectsIds->front(),
                                                         LocMarevoConsts::Loc_Effect::EffectDescription);
    return true;
}

}  // namespace jyr::views
