/*
 * Builds carousels with countable cards for the carousel tests and measures the result. A test
 * asks for a carousel with a number of cards, acts on it, and then reads where the cards are, how
 * visible they are and in which order they are drawn. Clicks are counted by card name in a map
 * shared by all cards of a test, so names should be unique within a carousel.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/CarouselDisplay.h"
#include "engine/input/Input.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/MarevoFixture.h"

namespace carousel_kit {

using Assets::Scripts::IntegrationHelpers::CarouselDisplay;

// A carousel 1200 x 400 in the middle of a 1920 x 1080 screen, its elements
// cards with a canvas group and a "ReturnCard_Button" that counts its clicks.
class CarouselFixture : public testing_support::MarevoFixture {
protected:
    // Half of the 1920 by 1080 screen, which is where a carousel without an offset has its centre.
    static constexpr float CENTRE_X = 960.0f;
    static constexpr float CENTRE_Y = 540.0f;
    static constexpr float WIDTH = 1200.0f;
    static constexpr float HEIGHT = 400.0f;

    // The canvas member is already initialised when this body runs, so the component can be added
    // to it here.
    CarouselFixture() { canvas.AddComponent<eng::Canvas>(); }

    // The carousel, configured before its `count` cards are added one by one.
    CarouselDisplay& MakeCarousel(int count, const std::function<void(CarouselDisplay&)>& configure = {}) {
        eng::SceneObject& object = canvas.CreateChild("Carousel");
        eng::RectTransform::Of(object).sizeDelta = {WIDTH, HEIGHT};
        eng::SceneObject& container = object.CreateChild("Elements");
        CarouselDisplay& carousel = object.AddComponent<CarouselDisplay>();
        // Set before the first card is added, since AddElement works on this container.
        carousel.elementsContainer = &container;
        // Settings have to be in place before the cards arrive, so that adding them already
        // follows those settings.
        if (configure) configure(carousel);
        for (int i = 0; i < count; ++i) carousel.AddElement(&NewCard("Card" + std::to_string(i)));
        return carousel;
    }

    // The card starts outside the container; it joins a carousel only when it is passed to
    // AddElement. A test can therefore also list one that is not a child.
    eng::SceneObject& NewCard(const std::string& name) {
        eng::SceneObject& card = eng::CreateObject(name);
        eng::RectTransform::Of(card).sizeDelta = {200.0f, 300.0f};
        card.AddComponent<eng::CanvasGroup>();
        eng::SceneObject& front = card.CreateChild("Front");
        eng::Button& button = front.CreateChild("ReturnCard_Button").AddComponent<eng::Button>();
        // Entered at zero so that a card never clicked still appears when the whole map is
        // compared. Making another card of the same name starts its count again.
        clicks[name] = 0;
        // The name is captured by value because the argument may be a temporary, while the fixture
        // has to outlive the button.
        button.onClick.Add(eng::HandlerKey::Explicit(&card), card, [this, name] { ++clicks[name]; });
        return card;
    }

    // An index past the end throws, but the entry itself must still refer to a living object.
    static eng::SceneObject& Element(const CarouselDisplay& carousel, std::size_t index) {
        return *carousel.elementsList.at(index).Get();
    }
    static glm::vec3 PositionOf(const eng::SceneObject& element) {
        // The cast is needed because the lookup takes a mutable object; the position is only read.
        return eng::RectTransform::Of(const_cast<eng::SceneObject&>(element)).GetPosition();
    }
    static float AlphaOf(const eng::SceneObject& element) { return element.GetComponent<eng::CanvasGroup>()->alpha; }
    static float ScaleOf(const eng::SceneObject& element) {
        return eng::RectTransform::Of(const_cast<eng::SceneObject&>(element)).localScale.x;
    }
    // Where an element sits between the two ends, 0 at the inferior one.
    static float PlaceOnSpan(const CarouselDisplay& carousel, std::size_t index) {
        // Only x is measured, so the limits must differ in x. With limits at 0 and 200, an element
        // at 150 gives 0.75; values outside 0 to 1 lie beyond the ends.
        const glm::vec3 from = carousel.inferiorLimit;
        const glm::vec3 to = carousel.superiorLimit;
        return (PositionOf(Element(carousel, index)).x - from.x) / (to.x - from.x);
    }
    // The container's children by name, bottom (drawn first) to top.
    static std::vector<std::string> DrawingOrder(const CarouselDisplay& carousel) {
        std::vector<std::string> names;
        for (eng::SceneObject* child : carousel.elementsContainer->GetChildren()) names.push_back(child->Name());
        return names;
    }

    eng::SceneObject& canvas = eng::CreateObject("Canvas");
    std::map<std::string, int> clicks;
};

}  // namespace carousel_kit
