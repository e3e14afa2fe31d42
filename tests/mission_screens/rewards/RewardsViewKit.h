/*
 * Sets up the rewards screen for tests without its real carousel. The fixture loads the scene
 * first, because the later steps look objects up below the root, then binds the view and swaps in
 * the recording carousel. Cards that the view hands to that carousel become children of the
 * container, which is where the lookup by card id and the turn-over presses find them. The
 * counters and the element list let a test check what the view asked for.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/CarouselDisplay.h"
#include "data/model/Card.h"
#include "data/model/Effect.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/MissionRewardsView.h"
#include "tests/kit/ShellFixture.h"
#include "tests/kit/UiDriver.h"

namespace rewards_view_test {

// The carousel as far as the rewards screen uses it: it parents its elements
// to its container and lays them out as a static row, empties itself, and
// presses every card's turn-over button.
class RecordingCarousel final : public Assets::Scripts::IntegrationHelpers::CarouselDisplay {
public:
    // Places the whole row again on each call, because the share of width per element shrinks as
    // the count grows. With a width of 900 and three elements the positions are -300, 0 and 300
    // from the centre.
    void AddElement(eng::SceneObject* element) override {
        element->SetParent(&Object());
        elements.push_back(element);
        const float width = eng::RectTransform::Of(Object()).sizeDelta.x;
        const float n = static_cast<float>(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            eng::RectTransform::Of(*elements[i]).anchoredPosition = {
                width * ((2.0f * static_cast<float>(i) + 1.0f) / (2.0f * n) - 0.5f), 0.0f};
        }
    }
    // The list is emptied in both cases. Without destroyElements the objects are not detached, so
    // they stay children of the container.
    void Clear(bool destroyElements) override {
        ++clears;
        if (destroyElements) {
            for (eng::SceneObject* element : elements) eng::Destroy(*element);
        }
        elements.clear();
    }
    void TurnAllCards() override {
        ++turnAll;
        // Walks the container's children, not the recorded list, so a child put there by other
        // means is pressed too. Children without the button are skipped.
        for (eng::SceneObject* child : Object().GetChildren()) {
            if (eng::SceneObject* button = child->FindChild("ReturnCard_Button")) {
                if (auto* press = button->GetComponent<eng::Button>()) press->onClick.Invoke();
            }
        }
    }
    std::vector<eng::SceneObject*> elements;
    int clears = 0;
    int turnAll = 0;
};

inline std::shared_ptr<jyr::model::OperatorEffect> Effect(const std::string& id, jyr::model::Operator_Type type,
                                                          int factor) {
    auto effect = std::make_shared<jyr::model::OperatorEffect>();
    effect->id = id;
    effect->operatorType = type;
    effect->factor = factor;
    return effect;
}

inline jyr::model::BonusCard Bonus(const std::string& id, int cost, std::vector<std::string> effects) {
    jyr::model::BonusCard card;
    card.id = id;
    card.cost = cost;
    card.effectsIds = std::make_shared<std::vector<std::string>>(std::move(effects));
    return card;
}

// The shipped phone user-interface scene at 1920 x 1080 with the rewards
// screen bound to it as the view registry binds it, over a recording carousel.
class RewardsViewFixture : public testing_support::ShellFixture {
protected:
    RewardsViewFixture() {
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = &LoadScene("UIScene_Mobile");
        carousel = &Object(jyr::views::MissionRewardsView::CONTAINER).AddComponent<RecordingCarousel>();
        view = &eng::CreateObject("Views").AddComponent<jyr::views::MissionRewardsView>();
        view->Bind(*Snapshot(*root));
        // The recording carousel, whatever carousel the scene's container carries.
        view->containerCarouselDisplay = carousel;
        Object("Canvas/UI/Fading").SetActive(false);
        kit.Tick();
    }

    eng::SceneObject& Object(const std::string& path) { return At(*root, path); }
    // The object below a card, at any depth.
    static eng::SceneObject* Below(eng::SceneObject* card, const std::string& name) {
        // Lets a test pass the result of Card() straight in, even when no card has that id.
        if (card == nullptr) return nullptr;
        for (eng::SceneObject* child : card->GetChildren()) {
            if (child->Name() == name) return child;
        }
        // Direct children were tried first; from here the search goes depth first, so a deep match
        // under the first child wins over a shallow one under the second.
        for (eng::SceneObject* child : card->GetChildren()) {
            if (eng::SceneObject* found = Below(child, name)) return found;
        }
        return nullptr;
    }
    eng::SceneObject* Card(const std::string& id) {
        for (eng::SceneObject* child : Object(jyr::views::MissionRewardsView::CONTAINER).GetChildren()) {
            if (child->Name() == id) return child;
        }
        return nullptr;
    }

    // Borrowed pointers, set once in the constructor; the scene objects own what they point to.
    eng::SceneObject* root = nullptr;
    RecordingCarousel* carousel = nullptr;
    jyr::views::MissionRewardsView* view = nullptr;
    kit::UiDriver ui{kit};
};

}  // namespace rewards_view_test
