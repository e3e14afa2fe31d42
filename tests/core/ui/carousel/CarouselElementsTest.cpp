/*
 * Tests how the carousel manages its elements: clicking all of them, clearing, removing, jumping
 * from one to the next and starting over when enabled. The carousel keeps a list of references
 * beside the children of its container, and most tests compare the two after an operation, since
 * an element can be in one and not in the other. Destruction is mostly deferred, so a tick comes
 * between the call and the check that an object is gone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/ui/carousel/CarouselKit.h"

namespace {

using carousel_kit::CarouselDisplay;

class CarouselElementsTest : public carousel_kit::CarouselFixture {
protected:
    // A reference whose object is gone is listed by a placeholder instead of being dereferenced,
    // so a stale entry shows up in the comparison.
    static std::vector<std::string> Listed(const CarouselDisplay& carousel) {
        std::vector<std::string> names;
        for (const auto& element : carousel.elementsList) names.push_back(element ? element->Name() : "(gone)");
        return names;
    }
};

TEST_F(CarouselElementsTest, TurningAllCardsClicksEveryCardIncludingThoseAlreadyTurned) {
    CarouselDisplay& carousel = MakeCarousel(3);
    eng::SceneObject* container = carousel.elementsContainer.Get();
    container->CreateChild("Decoration");  // no button: skipped
    // A card's own tap first: it is clicked again with the others.
    Element(carousel, 1).FindChild<eng::Button>("Front/ReturnCard_Button")->Click();
    carousel.TurnAllCards();
    // Card1 has one click more because of its own tap; turning all cards keeps no record of which
    // ones were turned already.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Card0", 1}, {"Card1", 2}, {"Card2", 1}}));
    carousel.TurnAllCards();
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Card0", 2}, {"Card1", 3}, {"Card2", 2}}));
}

// A click's listener may destroy cards while the others are still to be clicked.
TEST_F(CarouselElementsTest, TurningAllCardsSurvivesAListenerThatDestroysACard) {
    CarouselDisplay& carousel = MakeCarousel(3);
    // Drawn from the bottom: Card1, Card2, then Card0 in the middle on top.
    ASSERT_EQ(DrawingOrder(carousel), (std::vector<std::string>{"Card1", "Card2", "Card0"}));
    // A plain pointer is enough because the object is destroyed once, by the listener, and not
    // touched through it afterwards.
    eng::SceneObject* top = &Element(carousel, 0);
    eng::Button* bottom = Element(carousel, 1).FindChild<eng::Button>("Front/ReturnCard_Button");
    // The listener sits on the card that is clicked first, so Card0 disappears while its own click
    // is still to come. Destruction is immediate on purpose: a deferred one would leave Card0
    // alive until after the loop. The explicit key differs from the one the card's counting
    // listener uses.
    bottom->onClick.Add(eng::HandlerKey::Explicit(this, 1), carousel.Object(), [top] { eng::DestroyImmediate(*top); });
    carousel.TurnAllCards();
    EXPECT_EQ(clicks["Card1"], 1);
    EXPECT_EQ(clicks["Card2"], 1);
    // The zero comes from the count set when the card was made; its button was never clicked.
    EXPECT_EQ(clicks["Card0"], 0);
}

TEST_F(CarouselElementsTest, ClearingWithDestructionTakesTheListedChildrenAndLeavesTheOthers) {
    CarouselDisplay& carousel = MakeCarousel(3);
    eng::SceneObject* container = carousel.elementsContainer.Get();
    eng::Ref<eng::SceneObject> label = &container->CreateChild("Label");
    // An element listed twice goes with its two entries; one outside the container stays listed.
    carousel.elementsList.push_back(&Element(carousel, 1));
    eng::SceneObject& outside = NewCard("Outside");
    carousel.elementsList.push_back(&outside);
    // Taken before clearing, which empties the list of them. The first three entries are the cards
    // themselves; the repeated Card1 and the outside card come after.
    std::vector<eng::Ref<eng::SceneObject>> cards(carousel.elementsList.begin(), carousel.elementsList.begin() + 3);

    carousel.Clear(true);
    EXPECT_EQ(Listed(carousel), std::vector<std::string>{"Outside"});
    // The cards are only marked for destruction until the frame ends, so their references are
    // tested after it.
    kit.Tick();
    for (const auto& card : cards) EXPECT_FALSE(card);
    EXPECT_TRUE(label);
    EXPECT_EQ(container->ChildCount(), 1u);
}

// The rewards screen empties its container itself and then clears the carousel.
TEST_F(CarouselElementsTest, ChildrenDestroyedBeforeClearingStillLeaveTheList) {
    CarouselDisplay& carousel = MakeCarousel(4);
    eng::SceneObject* container = carousel.elementsContainer.Get();
    // These children are marked but still attached when Clear runs in the same frame. Clear has to
    // drop their list entries even though their destruction is already under way.
    for (eng::SceneObject* child : container->GetChildren()) eng::Destroy(*child);
    carousel.Clear(true);
    EXPECT_TRUE(carousel.elementsList.empty());
    kit.Tick();
    EXPECT_EQ(container->ChildCount(), 0u);
    // The next round starts from an empty carousel.
    carousel.AddElement(&NewCard("Next"));
    EXPECT_EQ(Listed(carousel), std::vector<std::string>{"Next"});
    EXPECT_EQ(container->ChildCount(), 1u);
}

TEST_F(CarouselElementsTest, ClearingWithoutDestructionHidesTheElementsAndKeepsThem) {
    CarouselDisplay& carousel = MakeCarousel(3);
    // A copy of the references, since the list itself is empty after clearing and the cards have
    // to be found again.
    std::vector<eng::Ref<eng::SceneObject>> cards = carousel.elementsList;
    carousel.Clear(false);
    EXPECT_TRUE(carousel.elementsList.empty());
    kit.Tick();
    for (const auto& card : cards) {
        ASSERT_TRUE(card);
        // Hiding goes through the canvas group's alpha; the cards remain children of the
        // container.
        EXPECT_EQ(AlphaOf(*card), 0.0f);
    }

    // Taken back from the container: only children with a canvas group, in child order.
    carousel.elementsContainer->CreateChild("Label");
    carousel.AddAllElementsFromContainer();
    // Three and not four, because the label has no canvas group. Adding them back also reactivates
    // the carousel, returns it to position 0 and makes the cards visible again.
    EXPECT_EQ(Listed(carousel).size(), 3u);
    EXPECT_TRUE(carousel.isCarouselActive);
    EXPECT_EQ(carousel.currentPosition, 0.0f);
    for (const auto& card : cards) EXPECT_GT(AlphaOf(*card), 0.5f);
}

TEST_F(CarouselElementsTest, RemovingAnElementByObjectOrIndexLeavesTheLayoutAsItWas) {
    CarouselDisplay& carousel = MakeCarousel(4);
    eng::Ref<eng::SceneObject> second = &Element(carousel, 1);
    eng::Ref<eng::SceneObject> third = &Element(carousel, 2);
    const glm::vec3 thirdAt = PositionOf(*third);

    // Both ends are refused: -1, and 4, which is one past the last of four elements. An object
    // that is not in the list is refused too, and so is not destroyed despite the flag.
    EXPECT_FALSE(carousel.RemoveElement(-1, true));
    EXPECT_FALSE(carousel.RemoveElement(4, true));
    EXPECT_FALSE(carousel.RemoveElement(&canvas, true));
    EXPECT_TRUE(carousel.RemoveElement(second.Get(), false));
    EXPECT_EQ(Listed(carousel), (std::vector<std::string>{"Card0", "Card2", "Card3"}));
    // The list has closed up after the first removal, so index 1 now means Card2.
    EXPECT_TRUE(carousel.RemoveElement(1, true));
    EXPECT_EQ(Listed(carousel), (std::vector<std::string>{"Card0", "Card3"}));
    // The removed card can still be read here because its destruction waits for the tick below.
    EXPECT_EQ(PositionOf(*third), thirdAt);
    kit.Tick();
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);
}

TEST_F(CarouselElementsTest, JumpsGoOneElementOnOrBackRoundedToTheNearestHalvesToEven) {
    struct Case {
        float from;
        bool next;
        float to;
    };
    // The step is added first and the sum is rounded: 1.5 + 1 = 2.5 goes to 2, and 2.5 + 1 = 3.5
    // goes to 4. Rounding first would give 3 in both cases. Backwards, 1.5 - 1 = 0.5 goes to 0.
    // Past the ends it wraps around the five elements: 5 becomes 0 and -1 becomes 4.
    for (const Case& c : {Case{2.0f, true, 3.0f}, Case{2.4f, true, 3.0f}, Case{1.5f, true, 2.0f}, Case{2.5f, true, 4.0f},
                          Case{1.5f, false, 0.0f}, Case{4.0f, true, 0.0f}, Case{0.0f, false, 4.0f}}) {
        CarouselDisplay& carousel = MakeCarousel(5);
        carousel.currentPosition = c.from;
        if (c.next) {
            carousel.JumpToNextElement();
        } else {
            carousel.JumpToPreviousElement();
        }
        EXPECT_EQ(carousel.currentPosition, c.to) << c.from << (c.next ? " next" : " previous");
        // The element at the current position is drawn last, on top of the others.
        EXPECT_EQ(DrawingOrder(carousel).back(), "Card" + std::to_string(static_cast<int>(c.to)));
        // Each case builds a fresh carousel under the same canvas, so the old one is removed at
        // once.
        eng::DestroyImmediate(carousel.Object());
    }
}

TEST_F(CarouselElementsTest, AnInactiveCarouselRefusesToJump) {
    // Two cards leave the carousel inactive, as the refusals below show.
    CarouselDisplay& carousel = MakeCarousel(2);
    kit.Console().Clear();
    carousel.JumpToNextElement();
    carousel.JumpToPreviousElement();
    EXPECT_EQ(carousel.currentPosition, 0.0f);
    // A fatal check, because the first line is read by index next. Each refused jump logs once.
    ASSERT_EQ(kit.Console().Lines().size(), 2u);
    EXPECT_EQ(kit.Console().Lines()[0], (eng::ConsoleLine{eng::ConsoleStream::Info,
                                                           "You can't do that : the carousel is inactive."}));
    // The second card stays three quarters of the way between the limits.
    EXPECT_FLOAT_EQ(PlaceOnSpan(carousel, 1), 0.75f);
}

// Enabling starts again from the first element with the limits of the rectangle as it is then.
TEST_F(CarouselElementsTest, EnablingRecomputesTheLimitsAndGoesBackToTheFirstElement) {
    CarouselDisplay& carousel = MakeCarousel(5);
    // Moved off the first element so that the return to 0 can be seen.
    carousel.SetCarouselToValue(3.0f);
    carousel.Object().SetActive(false);
    // Moved while inactive, so the new centre, 960 + 100 = 1060, can only come from enabling
    // again.
    eng::RectTransform::Of(carousel.Object()).anchoredPosition = {100.0f, 0.0f};
    carousel.Object().SetActive(true);
    EXPECT_EQ(carousel.currentPosition, 0.0f);
    EXPECT_FLOAT_EQ(carousel.centerPosition.x, CENTRE_X + 100.0f);
}

}  // namespace
