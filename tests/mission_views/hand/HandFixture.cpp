/*
 * Builds the hand on the shipped scene for the tests and gives them short ways to fill and read
 * it. SetUp binds the deck and clears the log, Add then turns ids into card models and deals them,
 * and the readers look at the deck's child objects. The fixture owns the models, while the deck
 * receives plain pointers to them.
 */
#include "tests/mission_views/hand/HandFixture.h"

#include "core/log/LogCategory.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/EventSystem.h"

namespace handtest {

void HandTest::SetUp() {
    CardVisualsTest::SetUp();
    // The main scene brings the event system in the game.
    eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
    eng::SceneObject& views = eng::CreateObject("ViewsRegistry");
    // Created before the deck is bound, so that the deck's calls reach the recorder.
    zoom = &views.AddComponent<RecordingZoom>();
    deck = &views.AddComponent<jyr::views::MissionDeckView>();
    hierarchy = std::make_unique<jyr::utils::SceneObjectHierarchy>(*uiRoot, 100, '/');
    deck->Bind(*hierarchy);
    deck->InitLocalisation(localisationView, {"Characteristics", "Loc_Card_0"}, {"More information", "Loc_Card_1"},
                           {"Bonus", "Loc_Card_2"});
    deck->SetVisibilityDeck(true);
    // The game's fading screen is put away once the game has started.
    uiRoot->RequireChild("Canvas/UI/Fading")->SetActive(false);
    kit.Frames(3);
    kit.Log().Clear();
}

void HandTest::TearDown() {
    // Released while the scene it was built from still exists.
    hierarchy.reset();
    CardVisualsTest::TearDown();
}

std::string HandTest::ItemId(std::size_t index) const {
    return registry->dataManager->GetCards()->itemCards->at(index)->id;
}

std::string HandTest::BonusId(std::size_t index) const {
    return registry->dataManager->GetCards()->bonusCards->at(index)->id;
}

eng::SceneObject* HandTest::Add(const Strings& ids) {
    for (const std::string& id : ids) {
        // True only when the id starts with "ItemCard"; any other id is taken as a bonus card.
        if (id.rfind("ItemCard", 0) == 0) {
            cards.push_back(std::make_unique<jyr::model::ItemCard>(Item(id)));
        } else {
            cards.push_back(std::make_unique<jyr::model::BonusCard>(Bonus(id)));
        }
        deck->AddCardInDeck(cards.back().get());
    }
    kit.Frames(2);
    return ids.empty() ? nullptr : Card(ids.back());
}

Strings HandTest::HandOrder() const {
    Strings names;
    for (eng::SceneObject* child : deck->deckGO->GetChildren()) names.push_back(child->Name());
    return names;
}

eng::SceneObject* HandTest::Card(const std::string& id) const { return deck->deckGO->FindChild(id); }

int HandTest::ErrorsContaining(const std::string& fragment) const {
    int count = 0;
    for (const std::string& line : const_cast<HandTest*>(this)->kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
        // Counts matching lines, so a fragment found twice in one line counts once.
        if (line.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace handtest
