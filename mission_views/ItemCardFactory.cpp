/*
 * Builds and fills the cards of items. GetCard picks a template by size, instantiates it and fills
 * it through SetHeader, to which the deck size adds SetDescription. SetFullSizeCard runs the same
 * two steps on the front of an existing holder, then adds the bonus links and the long text, and
 * fills the back. Texts come from the localisation manager, colours from the shared table by the
 * card's colour id. Optional parts of a template that are absent are skipped.
 */
#include "mission_views/ItemCardFactory.h"

#include <vector>

#include "core/utils/UIConsts.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Card.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jyr::views {

using model::LocMarevoConsts;
using utils::UIConsts;

// Call this before building cards: the characteristics header on the front and the "more
// information" title on the back are read from these members, which are empty until then.
void ItemCardFactory::InitLocalisation(LocalisationView* view, const LocString& frontHeaderCaracteristics,
                                       const LocString& backMoreInformation) {
    localisationView = view;
    loc_frontHeaderCaracteristics = frontHeaderCaracteristics;
    loc_backMoreInformation = backMoreInformation;
}

eng::SceneObject* ItemCardFactory::GetCard(eCardType cardType, const model::Card* card) {
    // The cast gives null both for a null card and for a card of another kind, so one test covers
    // the two.
    const auto* item = dynamic_cast<const model::ItemCard*>(card);
    if (item == nullptr) return nullptr;
    switch (cardType) {
        case eCardType::selection: return GetSelectionCard(*item);
        case eCardType::deck: return GetDeckCard(*item);
        default: return nullptr;  // the full-size card is only filled in place
    }
}

eng::SceneObject* ItemCardFactory::GetSelectionCard(const model::ItemCard& card) {
    eng::SceneObject* cardObject = eng::Instantiate(UIConsts::MISSION_CARD_TEMPLATE_PATH);
    if (cardObject == nullptr) return nullptr;
    cardObject->SetName(card.id);
    SetHeader(cardObject, card);
    return cardObject;
}

eng::SceneObject* ItemCardFactory::GetDeckCard(const model::ItemCard& card) {
    eng::SceneObject* cardObject = eng::Instantiate(UIConsts::GAME_CARD_TEMPLATE_PATH);
    if (cardObject == nullptr) return nullptr;
    // SetBonusLink searches the game boards for an object named by the card's id, so this name
    // must stay the plain id.
    cardObject->SetName(card.id);
    SetHeader(cardObject, card);
    SetDescription(cardObject, card);
    return cardObject;
}

void ItemCardFactory::SetFullSizeCard(const model::Card* card, eng::SceneObject* holder,
                                      eng::SceneObject* gameboardsContainer) {
    const auto* item = dynamic_cast<const model::ItemCard*>(card);
    // Without a holder or an item card nothing is touched, and the holder keeps what it showed
    // before.
    if (holder == nullptr || item == nullptr) return;
    // Front and back are filled independently: a holder lacking one of them still gets the other.
    if (eng::SceneObject* front = Child(holder, "Front", true)) {
        SetHeader(front, *item);
        SetDescription(front, *item);
        SetBonusLink(gameboardsContainer, front, item->id);
        if (localisationManager != nullptr) {
            // Child lookups try direct children before subtrees, so a "Text" placed directly on
            // the front is found ahead of those inside the "Info_" blocks.
            ShowText(TextIn(front, "Text", true),
                     localisationManager->GetCardsLoc_Value(item->id, LocMarevoConsts::Loc_Item_Card::Description));
        }
    }
    if (eng::SceneObject* back = Child(holder, "Back", true)) {
        SetBackTitle(back, *item);
        SetMedias(back, *item, TextColor(*item));
    }
}

void ItemCardFactory::SetHeader(eng::SceneObject* cardObject, const model::ItemCard& card) {
    const eng::Color textColor = TextColor(card);
    if (eng::Image* background = ImageIn(cardObject, "Image_Color", true)) {
        background->color = BackgroundColor(card);
        const std::string picture = UIConsts::GUI_CARD_IMAGES + "/" + card.id;
        // Searched inside the background, not the whole card, so an "Image" elsewhere is not
        // picked up. When the card has no picture resource the sprite already set stays.
        eng::Image* image = ImageIn(&background->Object(), "Image", false);
        if (image != nullptr && PictureExists(picture)) image->sprite = picture;
    }
    if (eng::Text* info = TextIn(cardObject, "Info_Text", false)) {
        info->color = textColor;
        ShowText(info, loc_frontHeaderCaracteristics);
    }
    // The diamond shows the cost and the target shows the score. Both hold a child called "Value",
    // so each is searched within its own indicator; a search from the card would find the same one
    // twice.
    if (eng::SceneObject* diamond = Child(cardObject, "Diamond_Indicator", true)) {
        if (eng::Text* value = TextIn(diamond, "Value", true)) value->text = std::to_string(card.cost);
    }
    if (eng::SceneObject* target = Child(cardObject, "Target_Indicator", true)) {
        if (eng::Text* value = TextIn(target, "Value", true)) value->text = std::to_string(card.score);
    }
    if (eng::Text* title = TextIn(cardObject, "Title_Text", true)) {
        ShowText(title, Name(card));
        title->color = textColor;
    }
}

void ItemCardFactory::SetDescription(eng::SceneObject* cardObject, const model::ItemCard& card) {
    // This test also protects JoinedNames, which uses the manager without checking it.
    if (localisationManager == nullptr) return;
    const eng::Color textColor = TextColor(card);
    struct Block {
        const char* name;
        LocString text;
    };
    // Pairs each block's object name with its text; the loop below then treats the four alike, and
    // a block absent from the template is skipped without stopping the rest.
    const std::vector<Block> blocks = {
        {"Info_Loc", localisationManager->GetMapLoc_Value(card.locationId, LocMarevoConsts::Loc_Location::Name)},
        {"Info_Purpose", JoinedNames(card.categoriesIds)},
        {"Info_Profil", JoinedNames(card.profilesIds)},
        {"Info_Stopover", JoinedNames(card.lengthOfStaysIds)},
    };
    for (const Block& block : blocks) {
        eng::SceneObject* blockObject = Child(cardObject, block.name, true);
        if (blockObject == nullptr) continue;
        eng::Text* text = TextIn(blockObject, "Text", true);
        eng::Image* picto = ImageIn(blockObject, "Picto", true);
        if (picto != nullptr) picto->color = textColor;
        // The stay block writes its text only when its picture is there too.
        const bool stay = std::string(block.name) == "Info_Stopover";
        if (!stay || picto != nullptr) ShowText(text, block.text);
    }
}

void ItemCardFactory::SetBonusLink(eng::SceneObject* gameboardsContainer, eng::SceneObject* front,
                                   const std::string& cardId) {
    if (gameboardsContainer == nullptr || front == nullptr) return;
    eng::SceneObject* links = Child(front, "BonusLinks", true);
    if (links == nullptr) return;
    // Cleared before the played card is looked up, so a card that is not on any board does not
    // keep the links of the card shown previously.
    for (eng::SceneObject* old : links->GetChildren()) eng::Destroy(*old);
    // Not a required lookup: a card that has not been played is a normal case and ends here with
    // no links.
    eng::SceneObject* played = Child(gameboardsContainer, cardId, false);
    if (played == nullptr) return;
    eng::SceneObject* playedLinks = Child(played, "BonusLinks", true);
    if (playedLinks == nullptr) return;
    for (eng::SceneObject* link : playedLinks->GetChildren()) {
        // Copies are made so that the played card keeps its own links on the board.
        eng::SceneObject& copy = eng::Instantiate(*link);
        if (eng::RectTransform* transform = copy.GetComponent<eng::RectTransform>()) {
            transform->SetParent(links, true);
        } else {
            copy.SetParent(links);
        }
    }
}

void ItemCardFactory::SetBackTitle(eng::SceneObject* back, const model::ItemCard& card) {
    ShowText(TextIn(back, "Title_Text", false), Name(card));
    if (eng::Image* background = ImageIn(back, "Image_Color", false)) background->color = BackgroundColor(card);
    if (eng::Text* title2 = TextIn(back, "Title2_Text", false)) {
        title2->color = TextColor(card);
        ShowText(title2, loc_backMoreInformation);
    }
}

// Joins the names of the ids with ", " in both the content and the id of the result. Two ids named
// "Sea" and "Spa" give the content "Sea, Spa": at i = 0 the test 1 < 2 adds the separator, at i =
// 1 the test 2 < 2 does not. An id with an empty name still gets its separator. The caller must
// have checked the manager.
LocString ItemCardFactory::JoinedNames(const model::List<std::string>& ids) const {
    LocString joined;
    // A list that is not set gives an empty text, just as an empty list does.
    if (!ids) return joined;
    for (std::size_t i = 0; i < ids->size(); ++i) {
        const LocString name =
            localisationManager->GetCardsLoc_Value((*ids)[i], LocMarevoConsts::Loc_Characteristics::Name);
        joined.content += name.content;
        joined.id += name.id;
        if (i + 1 < ids->size()) {
            joined.content += ", ";
            joined.id += ", ";
        }
    }
    return joined;
}

LocString ItemCardFactory::Name(const model::ItemCard& card) const {
    // Without a manager the name is empty, so the title can still be filled and coloured.
    if (localisationManager == nullptr) return LocString();
    return localisationManager->GetCardsLoc_Value(card.id, LocMarevoConsts::Loc_Item_Card::Name);
}

// The second argument asks for the text colour: a colour id "red" is looked up as "red_Text" here
// and as "red" for the background. The third selects the item fallback for an empty or unknown id.
eng::Color ItemCardFactory::TextColor(const model::ItemCard& card) const { return GetColor(card.colorId, true, true); }

eng::Color ItemCardFactory::BackgroundColor(const model::ItemCard& card) const {
    return GetColor(card.colorId, false, true);
}

}  // namespace jyr::views
