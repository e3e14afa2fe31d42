#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/views/LocString.h"

#include "core/sound/Sounds.h"
#include "data/model/Enums.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::model {
class Card;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The hand of cards.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionDeckView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission play views
    virtual void SetVisibilityDeck(bool /*visibility*/) {}
    virtual void ClearDeck() {}

    // filled in by the hand
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*loc_frontHeaderCaracteristics*/,
                                  const LocString& /*loc_backMoreInformation*/, const LocString& /*loc_bonus*/) {}
    virtual void AddCardInDeck(const std::shared_ptr<model::Card>& /*card*/) {}
    virtual bool IsCardNotInDeck(const std::string& /*cardID*/) { return true; }
    virtual void EnableZoomDeck(bool /*enable*/) {}
    virtual void EnableToggleOnAllCard(bool /*enable*/) {}
    // filled in by the card input and the hand
    virtual void SetCardInDeck(eng::SceneObject* /*cardGO*/) {}
    virtual void SetCardInDrag(eng::SceneObject* /*cardGO*/) {}
    virtual void SetCardInGameBoard(eng::SceneObject* /*cardGO*/) {}
    virtual void SetCardInLetsFloat(eng::SceneObject* /*cardGO*/) {}
    virtual void SetCardInBonusLinkWait(eng::SceneObject* /*cardGO*/) {}
    virtual void EnableOverlay(bool /*enable*/) {}
    virtual void SetInteractabilityCard(const std::string& /*cardID*/, bool /*interactable*/) {}
    virtual void EnableDragDeck(bool /*enable*/) {}
    virtual void AddBonusLinkIndicatorToCard(eng::SceneObject* /*cardGO*/, const std::string& /*bonusCardID*/,
                                             const std::string& /*value*/,
                                             model::Target_Property /*targetProperty*/) {}
    virtual void RemoveBonusLinkIndicator(eng::SceneObject* /*cardGO*/, const std::string& /*bonusCardID*/) {}
    virtual void RemoveAllBonusLinkIndicator(eng::SceneObject* /*cardGO*/) {}
    eng::Event<eng::SceneObject*> OnDragStart;
    eng::Event<eng::SceneObject*> OnDragEnd;
    eng::Event<eng::SceneObject*> OnClick;
    eng::Event<eng::SceneObject*> OnClickOverlay;
    std::function<void(managers::Sounds, bool)> PlayFX;
};

}  // namespace jyr::views
