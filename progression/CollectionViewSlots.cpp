/*
 * Fills one slot of the collection's current page and decides which entries count as locked.
 * generatePageContent asks CurrentSlotTemplate what to instantiate, then hands each new slot to
 * FillSlot, which works by currentMode on the matching filtered list. The state read through
 * SavedState decides the slot's look, its click handler and its name: the entry's id, or "Locked".
 * For items and bonuses that name is also the key in idToGo, through which OpenShownCard finds the
 * card again, so the two must stay equal.
 */
#include <string>
#include <vector>

#include "core/log/JLog.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mission_screens/MissionSelectionPictures.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/ItemCardFactory.h"
#include "progression/CollectionView.h"

namespace jyr::views {

using managers::SavedDataType;

namespace {
// A list the manager has not written yet counts as empty.
template <class T>
const T* EntryAt(const std::vector<std::shared_ptr<T>>& list, int index) {
    // The pointer returned is borrowed: it stays good only while the list keeps its shared_ptr. An
    // index out of range and an unset element both give null, so callers need a single test.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

eng::Button* SlotButton(eng::SceneObject& slot) { return slot.GetComponentInChildren<eng::Button>(true); }

// The first descendant with that name, depth first.
eng::SceneObject* Below(eng::SceneObject& parent, const std::string& name) {
    // A whole branch is searched before the next sibling, so a "Text" deep under the first child
    // wins over a "Text" that is itself the second child. The parent's own name is not compared.
    for (eng::SceneObject* child : parent.GetChildren()) {
        if (child->Name() == name) return child;
        if (eng::SceneObject* found = Below(*child, name)) return found;
    }
    return nullptr;
}

template <class T>
T* BelowComponent(eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject* found = Below(parent, name);
    // Only the first object with the name is asked for the component; a later one of the same name
    // is not tried.
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

// Item cards and combos the profile does not list are shown locked too: an
// entry the player never met must not pass for one obtained.
bool LockedState(SavedDataType kind, int state) {
    switch (kind) {
        case SavedDataType::Item:
        case SavedDataType::Combo: return state == 0 || state == -1;
        // Zero is an unlocked state for a bonus, unlike an item or combo: FillSlot can print it on
        // the badge as a number.
        case SavedDataType::Bonus: return state == -1;
        // Only 1 opens a QTE, so 0, -1 and 2 are all locked. SetQtesInCollection makes the same
        // test itself, and the two must agree.
        case SavedDataType::QTE: return state != 1;
        default: return false;
    }
}
}  // namespace

std::string CollectionView::CurrentSlotTemplate() const {
    switch (currentMode) {
        case CollectionMode::Items: return collectionButtonItem;
        case CollectionMode::Bonus: return collectionButtonBonus;
        case CollectionMode::Combos: return collectionButtonCombo;
        case CollectionMode::QTE: return collectionButtonQte;
        case CollectionMode::Videos: return collectionButtonVideo;
    }
    // An empty name makes generatePageContent stop without creating any slot.
    return {};
}

// With no callback set, each entry reads as -1, which LockedState treats as locked for items,
// bonuses, combos and QTEs.
int CollectionView::SavedState(const std::string& id, SavedDataType kind) const {
    return GetElementSavedState ? GetElementSavedState(id, kind) : -1;
}

// The index counts through the whole filtered list of the current mode, not through the page. An
// index outside the list or an unset entry counts as locked, so MoveInZoom steps over it and
// isFirstUnlocked and isLastUnlocked ignore it. A video is locked only in that case, whatever its
// saved state.
bool CollectionView::isElementLocked(int index) const {
    switch (currentMode) {
        case CollectionMode::Items:
            if (const auto* card = EntryAt(filteredItemCards, index)) {
                return LockedState(SavedDataType::Item, SavedState(card->id, SavedDataType::Item));
            }
            return true;
        case CollectionMode::Bonus:
            if (const auto* card = EntryAt(filteredBonusCards, index)) {
                return LockedState(SavedDataType::Bonus, SavedState(card->id, SavedDataType::Bonus));
            }
            return true;
        case CollectionMode::Combos:
            if (const auto* combo = EntryAt(filteredCombos, index)) {
                return LockedState(SavedDataType::Combo, SavedState(combo->id, SavedDataType::Combo));
            }
            return true;
        case CollectionMode::QTE:
            if (const auto* qte = EntryAt(filteredQtes, index)) {
                return LockedState(SavedDataType::QTE, SavedState(qte->id, SavedDataType::QTE));
            }
            return true;
        case CollectionMode::Videos: return EntryAt(filteredVideos, index) == nullptr;
    }
    return true;
}

// An unset entry returns early but leaves its slot on the page, so the slots after it keep their
// positions, and OpenShownCard can still use an index modulo elementsPerPage as the child number.
void CollectionView::FillSlot(eng::SceneObject& slot, int index) {
    switch (currentMode) {
        case CollectionMode::Items: {
            const model::ItemCard* card = EntryAt(filteredItemCards, index);
            if (card == nullptr) return;
            // The card is built before its state is known; setCardInCollection destroys it again
            // if the entry is locked.
            eng::SceneObject* cardObject =
                itemCardFactory ? itemCardFactory->GetCard(eCardType::deck, card) : nullptr;
            setCardInCollection(slot, cardObject, slot.FindChild("Card_Container"), index, 0, SavedDataType::Item,
                                card->id);
            return;
        }
        case CollectionMode::Bonus: {
            const model::BonusCard* card = EntryAt(filteredBonusCards, index);
            if (card == nullptr) return;
            eng::SceneObject* cardObject =
                bonusCardFactory ? bonusCardFactory->GetCard(eCardType::deck, card) : nullptr;
            const int state = setCardInCollection(slot, cardObject, slot.FindChild("Card_Container"), index, -1,
                                                  SavedDataType::Bonus, card->id);
            if (eng::SceneObject* badge = slot.FindChild("Pastille")) {
                // A state of 3 shows "3" and a state of 0 shows "0", but -1 hides the badge, as
                // does being outside the game-in-game mode.
                const bool counted = state != -1 && IsGameInGameMode && IsGameInGameMode();
                badge->SetActive(counted);
                if (counted) {
                    if (eng::Text* value = BelowComponent<eng::Text>(*badge, "Value")) value->text = std::to_string(state);
                }
            }
            return;
        }
        case CollectionMode::Combos:
            if (const model::Combo* combo = EntryAt(filteredCombos, index)) SetCardInCollectionCombo(slot, *combo);
            return;
        case CollectionMode::QTE:
            // The range is checked here rather than through EntryAt because SetQtesInCollection
            // needs the shared_ptr itself, which its click handler keeps.
            if (index < 0 || index >= static_cast<int>(filteredQtes.size())) return;
            SetQtesInCollection(slot, filteredQtes[static_cast<std::size_t>(index)]);
            return;
        case CollectionMode::Videos:
            if (const model::MediaVideo* video = EntryAt(filteredVideos, index)) SetVideosInCollection(slot, *video);
            return;
    }
}

// Returns the saved state on every path, so that FillSlot can set the bonus badge without asking
// again. With no card the slot keeps its template's name and gets no handler.
int CollectionView::setCardInCollection(eng::SceneObject& slot, eng::SceneObject* card, eng::SceneObject* container,
                                        int index, int lockedValue, SavedDataType kind, const std::string& id) {
    const int state = SavedState(id, kind);
    if (card == nullptr) return state;
    const bool locked = state == lockedValue || LockedState(kind, state);
    if (locked) {
        slot.SetName("Locked");
        // A locked bonus slot names the bonus card, which the item lookup does not know.
        const LocString name = kind == SavedDataType::Bonus && GetBonusCardLoc ? GetBonusCardLoc(id)
                               : GetCardLoc                                    ? GetCardLoc(id)
                                                                               : LocString();
        if (eng::SceneObject* lockedLook = slot.FindChild("Locked")) {
            SetLocalisedText(localisationView, lockedLook->GetComponentInChildren<eng::Text>(true), name);
        }
        // A locked slot shows only its name, so the card made by the caller is discarded before it
        // is placed or entered in idToGo.
        eng::Destroy(*card);
        return state;
    }
    slot.SetName(id);
    PlaceCard(*card, container);
    if (eng::Button* button = SlotButton(slot)) {
        // The handler holds a Ref and not a bare pointer, because rebuilding the page destroys the
        // slots. The index is copied and counts through the whole list: with 8 entries a page, the
        // third slot of the second page stores 10, and WaitToOpenZoomedEntry gets back to child 10
        // % 8 = 2.
        eng::Ref<eng::SceneObject> opened = card;
        button->onClick.Add(eng::HandlerKey::Explicit(this), slot, [this, index, opened] {
            currentElementIndex = index;
            OnCardClicked(opened.Get());
        });
        button->SetInteractable(true);
    }
    // Must use the same id as the slot's name above, or OpenShownCard finds no card. If an id
    // occurs twice on a page, the card placed last is the one kept.
    idToGo[id] = card;
    return state;
}

void CollectionView::PlaceCard(eng::SceneObject& card, eng::SceneObject* container) {
    // Without a container the card keeps the parent it came with, and SetInCollection is still
    // called for it.
    if (container != nullptr) eng::RectTransform::Of(card).SetParent(container, false);
    if (SetInCollection) SetInCollection(card.GetComponent<eng::Animator>());
}

void CollectionView::SetCardInCollectionCombo(eng::SceneObject& slot, const model::Combo& combo) {
    const int state = SavedState(combo.id, SavedDataType::Combo);
    // The names are found by position, in the fourth child, so the order of children in the combo
    // template matters. A slot with fewer children simply shows no names.
    eng::Text* names = slot.ChildCount() > 3 ? slot.GetChild(3)->GetComponentInChildren<eng::Text>(true) : nullptr;
    if (LockedState(SavedDataType::Combo, state)) {
        if (names != nullptr) names->text.clear();
        slot.SetName("Locked");
        return;
    }
    // A combo is meant to hold two cards; one listing fewer shows the cards it has.
    std::vector<std::string> contents;
    std::vector<std::string> ids;
    const std::vector<std::string> containers = {"Card_Container1", "Card_Container2"};
    // Capped at two because containers has two names and is indexed by the same i. A missing list
    // counts as 0, and three cards show the first two.
    const std::size_t listed = combo.cardsIds ? std::min<std::size_t>(combo.cardsIds->size(), 2) : 0;
    if (listed < 2) utils::JLog::Error(*this, "SetCardInCollectionCombo - the combo " + combo.id + " lists fewer than two cards");
    for (std::size_t i = 0; i < listed; ++i) {
        const std::string& cardId = (*combo.cardsIds)[i];
        const std::shared_ptr<model::ItemCard> card = GetItemCard ? GetItemCard(cardId, true) : nullptr;
        eng::SceneObject* cardObject =
            card && itemCardFactory ? itemCardFactory->GetCard(eCardType::deck, card.get()) : nullptr;
        if (cardObject != nullptr) PlaceCard(*cardObject, slot.FindChild(containers[i]));
        // The name is added even when no card object could be made, so the text still lists each
        // card considered.
        const LocString name = GetCardLoc ? GetCardLoc(cardId) : LocString();
        contents.push_back(name.content);
        ids.push_back(name.id);
    }
    if (eng::Button* button = SlotButton(slot)) button->SetInteractable(true);
    const auto join = [](const std::vector<std::string>& parts) {
        std::string joined;
        // Contents and ids are joined in the same order and with the same separator: "A" and "B"
        // give "A / B", while a single part gets no separator.
        for (std::size_t i = 0; i < parts.size(); ++i) joined += (i == 0 ? "" : " / ") + parts[i];
        return joined;
    };
    SetLocalisedText(localisationView, names, LocString(join(contents), join(ids)));
    slot.SetName(combo.id);
}

// The shared_ptr is copied into the click handler, so the QTE lives at least as long as the
// handler does, even if the filtered list is replaced. The name is shown for a locked QTE too, and
// the badge is always hidden.
void CollectionView::SetQtesInCollection(eng::SceneObject& slot, const std::shared_ptr<model::Qte>& qte) {
    if (!qte) return;
    const int state = SavedState(qte->id, SavedDataType::QTE);
    const managers::QTELocalization texts = GetQteLoc ? GetQteLoc(qte) : managers::QTELocalization{};
    if (state == 1) {
        if (eng::Button* button = SlotButton(slot)) {
            button->SetInteractable(true);
            button->onClick.Add(eng::HandlerKey::Explicit(this), slot, [this, qte] {
                ClickSound();
                ShowQTEView(qte);
            });
        }
        slot.SetName(qte->id);
    } else {
        slot.SetName("Locked");
    }
    SetLocalisedText(localisationView, BelowComponent<eng::Text>(slot, "Text"), texts.QTEName);
    if (eng::SceneObject* badge = slot.FindChild("Pastille")) badge->SetActive(false);
}

void CollectionView::SetVideosInCollection(eng::SceneObject& slot, const model::MediaVideo& video) {
    // Copied because the click handler runs later, when the video passed by reference may be gone.
    const std::string id = video.id;
    const int state = SavedState(id, SavedDataType::Video);
    if (eng::Button* button = SlotButton(slot)) {
        button->SetInteractable(true);
        button->onClick.Add(eng::HandlerKey::Explicit(this), slot, [this, id] {
            if (OnClickOnVideo) OnClickOnVideo(id);
        });
    }
    slot.SetName(id);
    if (GetVideoTitleLoc) SetLocalisedText(localisationView, BelowComponent<eng::Text>(slot, "Text"), GetVideoTitleLoc(id));
    const std::string picture = utils::UIConsts::VIDEO_MINIATURE_PATH + "/" + id;
    // Without a picture the image keeps the sprite of the template and only an error is logged;
    // the slot stays clickable.
    if (MissionPictureExists(picture)) {
        if (eng::Image* image = BelowComponent<eng::Image>(slot, "Image")) image->sprite = picture;
    } else {
        utils::JLog::Error(*this, "There is no miniature for id " + id);
    }
    // Only a saved state of 0 shows the badge; -1, which SavedState also gives when it has no
    // callback, hides it.
    if (eng::SceneObject* badge = slot.FindChild("Pastille")) badge->SetActive(state == 0);
}

}  // namespace jyr::views
