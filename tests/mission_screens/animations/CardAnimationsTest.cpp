#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/LayoutGroup.h"
#include "mission_screens/CardAnimations.h"
#include "tests/mission_screens/animations/CardAnimationsFixture.h"

namespace {

using cardanimtest::DT;
using cardanimtest::ExpectNear;
using jyr::views::CardAnimations;

// A card selection's container: five copies of the shipped selection card in
// a grid, a deal point at the bottom left and the hand at the bottom right.
class CardAnimationsTest : public cardanimtest::CardAnimationsFixture {
protected:
    static constexpr glm::vec3 DEAL_SCALE{0.2f, 0.2f, 1.0f};
    static constexpr glm::vec3 DECK_SCALE{0.5f, 0.5f, 1.0f};

    void SetUp() override { Build(5); }

    // A fresh container with `count` cards, placed by its grid.
    void Build(int count) {
        if (container != nullptr) eng::DestroyImmediate(*container);
        cards.clear();
        gridPlaces.clear();
        container = &Place(*ui, "CardsContainer", {0, 100}, {1600, 860});
        grid = &container->AddComponent<eng::GridLayoutGroup>();
        grid->cellSize = {300, 420};
        grid->spacing = {20, 20};
        animations = &container->AddComponent<CardAnimations>();
        if (dealPoint == nullptr) dealPoint = &Place(*ui, "DealPoint", {-800, -450});
        if (hand == nullptr) hand = &Place(*ui, "Hand", {700, -480});
        animations->DEALTweenFromGO = dealPoint;
        animations->DEALScaleFromVector = DEAL_SCALE;
        animations->DECKTweenToGO = hand;
        animations->DECKScaleToVector = DECK_SCALE;
        for (int i = 0; i < count; ++i) cards.push_back(&Card(*container, "C" + std::to_string(i)));
        // The grid places the new cards at the end of the frame.
        kit.Tick(DT);
        for (eng::SceneObject* card : cards) gridPlaces.push_back(WorldPosition(*card));
        StartCounting();
    }

    void Select(int index) { cards[index]->FindChild("CardSelected")->SetActive(true); }
    glm::vec3 HandPosition() { return WorldPosition(*animations->DECKTweenToGO); }
    glm::vec3 DealPosition() { return WorldPosition(*animations->DEALTweenFromGO); }

    eng::SceneObject* container = nullptr;
    eng::SceneObject* dealPoint = nullptr;
    eng::SceneObject* hand = nullptr;
    eng::GridLayoutGroup* grid = nullptr;
    CardAnimations* animations = nullptr;
    std::vector<eng::SceneObject*> cards;
    std::vector<glm::vec3> gridPlaces;
};

struct DealCase {
    float duration;
    float delay;
    std::vector<int> drawFrames;
    int endFrame;
};

// Three cards, started between frames (time 0). Each card starts a delay
// after the previous one, the first on frame 1; the end comes once the last
// card's tweens have had their full duration, after two ends of frame. With a
// delay longer than the duration the wait after the last card is negative
// and resumes on the next frame.
TEST_F(CardAnimationsTest, TheDealStartsTheCardsOneByOneAndEndsOnceTheLastHasArrived) {
    const DealCase cases[] = {
        // 0, 0.1, 0.2 s (+1 frame); the end at 0.2 + 0.5 s + 2 frames.
        {0.5f, 0.1f, {1, 5, 9}, 30},
        // 0, 0.3, 0.6 s (+1 frame); the end about 0.3 s after the last start.
        {0.2f, 0.3f, {1, 13, 25}, 39},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", delay " << c.delay);
        Build(3);
        animations->TweenDuration = c.duration;
        animations->DelayBetweenTween = c.delay;
        auto& cardAnimator = cards[0]->AddComponent<eng::Animator>();
        const eng::TweenHandle unrelated = UnrelatedMove();

        std::vector<int> draws;
        std::vector<int> ends;
        auto drawn = animations->OnCardDraw.Add(eng::HandlerKey::Explicit(this), [&] {
            const std::size_t i = draws.size();
            draws.push_back(Frame());
            ExpectNear(WorldPosition(*cards[i]), DealPosition(), "a dealt card starts at the deal point");
            ExpectNear(eng::RectTransform::Of(*cards[i]).localScale, DEAL_SCALE, "and at the deal scale");
            EXPECT_EQ(Alpha(*cards[i]), 1.0f);
            EXPECT_FALSE(cardAnimator.IsEnabled());
            EXPECT_FALSE(grid->IsEnabled());
            for (std::size_t later = i + 1; later < cards.size(); ++later) EXPECT_EQ(Alpha(*cards[later]), 0.0f);
            if (i > 0 && c.delay >= c.duration) {
                ExpectNear(WorldPosition(*cards[i - 1]), gridPlaces[i - 1], "the previous card has arrived");
            } else if (i > 0) {
                // The previous card's tween has taken its steps since the frame after its start, eased out.
                const float t = static_cast<float>(draws[i] - draws[i - 1] - 1) * DT / c.duration;
                const float eased = 1.0f - (1.0f - t) * (1.0f - t);
                ExpectNear(WorldPosition(*cards[i - 1]), DealPosition() + (gridPlaces[i - 1] - DealPosition()) * eased,
                           "the previous card is on its way, eased out");
            }
        });
        auto ended = animations->OnEndAnimation.Add(eng::HandlerKey::Explicit(this), [&] {
            ends.push_back(Frame());
            EXPECT_TRUE(grid->IsEnabled());
            EXPECT_TRUE(cardAnimator.IsEnabled());
        });

        animations->StartCoroutine(animations->Animation_Deal());
        // The stop comes at the end of the frame before the last.
        RunTo(c.endFrame - 2);
        EXPECT_TRUE(eng::Tweens::IsRunning(unrelated));
        RunTo(c.endFrame - 1);
        EXPECT_FALSE(eng::Tweens::IsRunning(unrelated)) << "the end stops every tween";
        EXPECT_TRUE(ends.empty());
        RunTo(c.endFrame + 10);

        EXPECT_EQ(draws, c.drawFrames);
        EXPECT_EQ(ends, std::vector<int>{c.endFrame});
        EXPECT_EQ(Alpha(*container), 1.0f);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            ExpectNear(WorldPosition(*cards[i]), gridPlaces[i], "a dealt card ends in its grid place");
            ExpectNear(eng::RectTransform::Of(*cards[i]).localScale, {1, 1, 1}, "at its own scale");
            EXPECT_EQ(Alpha(*cards[i]), 1.0f);
        }
    }
}

struct GoInDeckCase {
    const char* name;
    std::vector<int> selected;
    int withoutMark;  // -1: every card has its "CardSelected"
    std::vector<int> beginFrames;
    std::vector<std::pair<std::string, int>> cardEnds;
    int endFrame;
};

// Five cards, a duration of 0.5 s and a delay of 0.1 s, started between
// frames. The unselected cards fade at once; each selected card flies a
// delay and an end of frame after the previous one and is reported a delay
// and an end of frame after its flight began.
TEST_F(CardAnimationsTest, GoingToTheDeckFadesTheOthersAndSendsTheSelectedCardsOneByOne) {
    const GoInDeckCase cases[] = {
        {"two of five", {1, 3}, -1, {4, 8}, {{"C1", 8}, {"C3", 12}}, 29},
        {"none selected", {}, -1, {}, {}, 21},
        {"a card without its mark", {0}, 2, {4}, {{"C0", 8}}, 25},
    };
    for (const GoInDeckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(5);
        animations->TweenDuration = 0.5f;
        animations->DelayBetweenTween = 0.1f;
        for (int index : c.selected) Select(index);
        if (c.withoutMark >= 0) eng::DestroyImmediate(*cards[c.withoutMark]->FindChild("CardSelected"));
        const eng::TweenHandle unrelated = UnrelatedMove();

        std::vector<int> begins;
        std::vector<std::pair<std::string, int>> cardEnds;
        int endings = 0;
        int endFrame = -1;
        auto began = animations->OnBeginCardInDeckAnimation.Add(eng::HandlerKey::Explicit(this),
                                                                [&] { begins.push_back(Frame()); });
        auto arrived = animations->OnEndCardInDeckAnimation.Add(
            eng::HandlerKey::Explicit(this), [&](const std::string& id) { cardEnds.emplace_back(id, Frame()); });
        auto ended = animations->OnEndAnimation.Add(eng::HandlerKey::Explicit(this), [&] {
            ++endings;
            endFrame = Frame();
        });

        animations->StartCoroutine(animations->Animation_GoInDeck());
        for (int i = 0; i < 5; ++i) {
            const bool fades =
                i != c.withoutMark && std::find(c.selected.begin(), c.selected.end(), i) == c.selected.end();
            EXPECT_EQ(Alpha(*cards[i]) < 1.0f, fades) << "card " << i << " starts fading at once";
        }
        RunTo(c.endFrame - 2);
        EXPECT_TRUE(eng::Tweens::IsRunning(unrelated));
        RunTo(c.endFrame - 1);
        // Every tween has just been stopped; the container has not closed yet.
        EXPECT_FALSE(eng::Tweens::IsRunning(unrelated)) << "the end stops every tween";
        for (int i = 0; i < 5; ++i) {
            const bool selected = std::find(c.selected.begin(), c.selected.end(), i) != c.selected.end();
            if (selected) {
                ExpectNear(WorldPosition(*cards[i]), HandPosition(), "a selected card reaches the hand");
                ExpectNear(eng::RectTransform::Of(*cards[i]).localScale, DECK_SCALE, "at the deck scale");
            } else if (i == c.withoutMark) {
                EXPECT_EQ(Alpha(*cards[i]), 1.0f) << "a card without its mark is not faded";
                ExpectNear(WorldPosition(*cards[i]), gridPlaces[i], "nor sent to the hand");
            } else {
                EXPECT_EQ(Alpha(*cards[i]), 0.0f) << "card " << i << " has faded out";
            }
        }
        EXPECT_EQ(endings, 0);
        RunTo(c.endFrame + 10);

        EXPECT_EQ(begins, c.beginFrames);
        EXPECT_EQ(cardEnds, c.cardEnds);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(endFrame, c.endFrame);
        EXPECT_EQ(Alpha(*container), 0.0f) << "the container ends invisible";
        EXPECT_TRUE(grid->IsEnabled());
        EXPECT_EQ(kit.Console().Contains("Missing Component CardSelected"), c.withoutMark >= 0);
    }
}

// At 30 frames a second the fade lasts the tween duration: 1/15 a frame for 0.5 s.
TEST_F(CardAnimationsTest, TheFadeTakesTheDurationAtThirtyFramesASecond) {
    animations->TweenDuration = 0.5f;
    const eng::RoutineHandle fade = animations->StartCoroutine(animations->FadeOut(cards[0]));
    EXPECT_NEAR(Alpha(*cards[0]), 14.0f / 15.0f, 1e-4f);
    kit.Frames(6, 1.0f / 30.0f);
    EXPECT_NEAR(Alpha(*cards[0]), 8.0f / 15.0f, 1e-4f);
    kit.Frames(7, 1.0f / 30.0f);
    EXPECT_GT(Alpha(*cards[0]), 0.05f);
    EXPECT_TRUE(animations->IsRoutineRunning(fade));
    kit.Frames(3, 1.0f / 30.0f);
    EXPECT_EQ(Alpha(*cards[0]), 0.0f);
    EXPECT_FALSE(animations->IsRoutineRunning(fade));

    // Without a duration the card is gone at the first step.
    animations->TweenDuration = 0.0f;
    animations->StartCoroutine(animations->FadeOut(cards[1]));
    EXPECT_EQ(Alpha(*cards[1]), 0.0f);
}

// The container's animator starts the routines from its "Deal" and
// "PutInDeck" states through their timed events, as the scenes do.
TEST_F(CardAnimationsTest, TheContainersAnimatorStartsTheDealAndTheGoingToTheDeck) {
    kit.WriteAsset("Animations/TestCardsContainer.controller", R"(<controller>
  <parameter name="Deal" type="trigger"/>
  <parameter name="PutInDeck" type="trigger"/>
  <layer name="Base Layer" default="Wait">
    <state name="Wait"/>
    <state name="Deal"><event time="0" method="Animation_Deal"/></state>
    <state name="PutInDeck"><event time="0" method="Animation_GoInDeck"/></state>
    <anyState>
      <transition to="Deal"><condition parameter="Deal" mode="if"/></transition>
      <transition to="PutInDeck"><condition parameter="PutInDeck" mode="if"/></transition>
    </anyState>
  </layer>
</controller>)");
    eng::Animator& animator = AnimatorOn(*container, "Animations/TestCardsContainer");
    animations->TweenDuration = 0.2f;
    animations->DelayBetweenTween = 0.1f;
    Select(2);
    std::vector<std::string> journal;
    auto drawn = animations->OnCardDraw.Add(eng::HandlerKey::Explicit(this), [&] { journal.push_back("draw"); });
    auto arrived = animations->OnEndCardInDeckAnimation.Add(eng::HandlerKey::Explicit(this),
                                                            [&](const std::string& id) { journal.push_back(id); });
    auto ended = animations->OnEndAnimation.Add(eng::HandlerKey::Explicit(this), [&] { journal.push_back("end"); });

    animator.SetTrigger("Deal");
    ASSERT_TRUE(kit.UpdateUntil(
        200, [&] { return journal.size() == 6; }, DT));
    animator.SetTrigger("PutInDeck");
    ASSERT_TRUE(kit.UpdateUntil(
        200, [&] { return journal.size() == 8; }, DT));
    const std::vector<std::string> expected = {"draw", "draw", "draw", "draw", "draw", "end", "C2", "end"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Alpha(*container), 0.0f);
}

// Without the deal point, the hand or a grid, the cards stay where they are
// while their scales, the fades and the events run as usual.
TEST_F(CardAnimationsTest, WithoutPointsOrGridTheCardsOnlyScaleInPlace) {
    eng::SceneObject& loose = Place(*ui, "LooseCards", {0, 0}, {1600, 860});
    auto& bare = loose.AddComponent<CardAnimations>();
    EXPECT_FALSE(bare.gridLayout);
    bare.TweenDuration = 0.2f;
    bare.DelayBetweenTween = 0.05f;
    bare.DEALScaleFromVector = DEAL_SCALE;
    bare.DECKScaleToVector = DECK_SCALE;
    std::vector<glm::vec3> places;
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject& card = Card(loose, "L" + std::to_string(i));
        eng::RectTransform::Of(card).anchoredPosition = {-400.0f + 400.0f * static_cast<float>(i), 0.0f};
        places.push_back(WorldPosition(card));
    }
    loose.GetChild(1)->FindChild("CardSelected")->SetActive(true);
    int draws = 0;
    int ends = 0;
    std::vector<std::string> arrived;
    auto drawn = bare.OnCardDraw.Add(eng::HandlerKey::Explicit(this), [&] { ++draws; });
    auto ended = bare.OnEndAnimation.Add(eng::HandlerKey::Explicit(this), [&] { ++ends; });
    auto reached = bare.OnEndCardInDeckAnimation.Add(eng::HandlerKey::Explicit(this),
                                                     [&](const std::string& id) { arrived.push_back(id); });

    bare.StartCoroutine(bare.Animation_Deal());
    kit.Tick(DT);
    ExpectNear(eng::RectTransform::Of(*loose.GetChild(0)).localScale, DEAL_SCALE, "the scale tween runs");
    ASSERT_TRUE(kit.UpdateUntil(
        100, [&] { return ends == 1; }, DT));
    EXPECT_EQ(draws, 3);
    for (int i = 0; i < 3; ++i) {
        ExpectNear(WorldPosition(*loose.GetChild(i)), places[i], "a dealt card stays in place");
        ExpectNear(eng::RectTransform::Of(*loose.GetChild(i)).localScale, {1, 1, 1}, "at its own scale");
    }

    bare.StartCoroutine(bare.Animation_GoInDeck());
    ASSERT_TRUE(kit.UpdateUntil(
        100, [&] { return ends == 2; }, DT));
    EXPECT_EQ(arrived, std::vector<std::string>{"L1"});
    ExpectNear(WorldPosition(*loose.GetChild(1)), places[1], "the selected card stays in place");
    ExpectNear(eng::RectTransform::Of(*loose.GetChild(1)).localScale, DECK_SCALE, "at the deck scale");
    EXPECT_EQ(Alpha(*loose.GetChild(0)), 0.0f);
    EXPECT_EQ(Alpha(loose), 0.0f);
}

}  // namespace
