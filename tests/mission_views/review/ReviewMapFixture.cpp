/*
 * Binds the real review map view to the shipped scene and gives its tests the means to put cards
 * on pins and read back counters, animator states and events. Sounds and view events are written
 * as text into one journal, so a test can check their order across different events as well as
 * their number. The card helpers share one convention: a card object's name is its id, which is
 * what ties the played cards to the pickers built from them.
 */
#include "tests/mission_views/review/ReviewMapFixture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mission_views/InteractionCardViewMouse.h"

namespace reviewtest {

void ReviewMapTest::SetUp() {
    MissionRulesTest::SetUp();
    root = LoadShippedUiScene();
    ASSERT_NE(root, nullptr);
    jyr::managers::GlobalViewsManager* views = jyr::managers::GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    view = views->missionPickersOnMapView.Get();
    ASSERT_NE(view, nullptr);
    // The lookup serves only the binding and is destroyed when SetUp returns.
    auto hierarchy = std::make_unique<jyr::utils::SceneObjectHierarchy>(*root, 100, '/');
    view->Bind(*hierarchy);

    // A looping click or a different sound is noted as "other sound", so an unexpected one still
    // shows up in the journal.
    view->PlayFX = [this](jyr::managers::Sounds id, bool loop) {
        journal.push_back(id == jyr::managers::Sounds::clic && !loop ? "click" : "other sound");
    };
    // One key is enough, since each of the registrations below is on a different event.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
    view->OnClickLocation.Add(key, *view, [this](const std::string& id) { journal.push_back("Location " + id); });
    view->OnClickClosePage.Add(key, *view, [this] { journal.push_back("ClosePage"); });
    view->OnClickOverlay.Add(key, *view, [this] { journal.push_back("Overlay"); });
    view->OnClickNextButton.Add(key, *view, [this] { journal.push_back("Next"); });
    view->OnEnterOnLocation.Add(key, *view, [this](const std::string& id) { journal.push_back("Enter " + id); });
    // The two exit events write different entries, "Exit" and "Exit" followed by the id, so they
    // can be told apart.
    view->OnExitOnLocation.Add(key, *view, [this] { journal.push_back("Exit"); });
    view->OnExitOnLocationWithID.Add(key, *view, [this](const std::string& id) { journal.push_back("Exit " + id); });
}

void ReviewMapTest::TearDown() {
    MissionRulesTest::TearDown();
    // The registry is reset last, after the base fixture has finished its own teardown.
    jyr::managers::GlobalViewsManager::Reset();
}

eng::SceneObject& ReviewMapTest::At(const std::string& path) {
    eng::SceneObject* found = root->FindChild(path);
    // Throwing with the path makes a mistyped or moved object fail with its name instead of a null
    // dereference.
    if (found == nullptr) throw std::logic_error("nothing at " + path);
    return *found;
}

std::string ReviewMapTest::Counter(const std::string& pin) {
    // The pin must have a text at Counter/Text, as the result is used directly.
    return Pin(pin).FindChild<eng::Text>("Counter/Text")->text;
}

eng::SceneObject* ReviewMapTest::PlayedCard(const std::string& id) {
    eng::SceneObject* card =
        eng::Instantiate(jyr::utils::UIConsts::GAME_CARD_TEMPLATE_PATH, &At("Canvas/UI/GameBoards"));
    if (card == nullptr) throw std::logic_error("no card template");
    card->SetName(id);
    // The mouse view is added only when the template brings no card view of its own, so a card
    // never ends up with two.
    if (card->GetComponent<jyr::views::InteractionCardView>() == nullptr) {
        card->AddComponent<jyr::views::InteractionCardViewMouse>();
    }
    return card;
}

std::vector<eng::SceneObject*> ReviewMapTest::PlayCards(const std::string& pin, const std::string& prefix, int count,
                                                        int alreadyOnPin) {
    std::vector<eng::SceneObject*> cards;
    for (int i = 0; i < count; ++i) {
        eng::SceneObject* card = PlayedCard(prefix + std::to_string(i));
        // Cards at even indexes pass true and the others false, so both values are covered. The
        // last argument is the pin's running total: with 2 cards already there, three more pass 3,
        // 4 and 5.
        view->AddCardToLocationPicker(pin, card, i % 2 == 0, alreadyOnPin + i + 1);
        cards.push_back(card);
    }
    return cards;
}

std::vector<jyr::views::CardPicker> ReviewMapTest::Pickers(const std::vector<eng::SceneObject*>& cards, bool selected) {
    std::vector<jyr::views::CardPicker> pickers;
    for (eng::SceneObject* card : cards) pickers.push_back({card->Name(), selected});
    return pickers;
}

std::string ReviewMapTest::StateOf(eng::SceneObject& object, int layer) {
    eng::Animator* animator = object.GetComponent<eng::Animator>();
    // A readable text instead of a failure here, so that the comparison in the test prints the
    // reason.
    if (animator == nullptr) return "no animator";
    return animator->GetCurrentAnimatorStateInfo(layer).ShortName();
}

int ReviewMapTest::Count(const std::string& entry) const {
    // Entries are compared whole: counting "Exit" leaves out "Exit Location_Harbour".
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace reviewtest
