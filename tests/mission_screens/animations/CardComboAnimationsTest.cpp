/*
 * Runs the combo animation on two board cards at a fixed step and checks where the cards are,
 * which objects hold them and on which frame the events fire. The cards go from their boards to
 * the slots, wait there, then return to the parents and places that SetComboCards noted, so that
 * call has to come before StartComboAnimation. The expected frames count from StartCounting and
 * depend on DT and on the component's default durations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/SceneObjectUtils.h"
#include "engine/object/Lifetime.h"
#include "mission_screens/CardComboAnimations.h"
#include "tests/mission_screens/animations/CardAnimationsFixture.h"

namespace {

using cardanimtest::DT;
using cardanimtest::ExpectNear;
using jyr::views::CardComboAnimations;

// Two game boards holding a board card each, and the two combo slots above
// them, the second slot's "CardPosition" deeper down its tree.
class CardComboAnimationsTest : public cardanimtest::CardAnimationsFixture {
protected:
    CardComboAnimationsTest() {
        eng::SceneObject& boards = Place(*ui, "GameBoards", {0, 0}, {1920, 1080});
        board1 = &Place(boards, "GameBoard_1", {-500, -250}, {600, 300});
        board2 = &Place(boards, "GameBoard_2", {500, -250}, {600, 300});
        card1 = &Card(*board1, "A1", "Gui_Assets/Prefabs/Card_Drag_MOBILE");
        card2 = &Card(*board2, "B7", "Gui_Assets/Prefabs/Card_Drag_MOBILE");
        // The cards sit off their boards' centres, so a card sent back to the centre instead of
        // its own place would fail the position checks.
        eng::RectTransform::Of(*card1).anchoredPosition = {-120, 10};
        eng::RectTransform::Of(*card2).anchoredPosition = {90, -20};
        slot1 = &Place(boards, "ComboSlot_1", {-250, 250}, {300, 420});
        slot2 = &Place(boards, "ComboSlot_2", {250, 250}, {300, 420});
        // Both card positions are off their slot's centre as well, so a card moved to the slot
        // itself would miss its target.
        Place(*slot1, "CardPosition", {0, 20});
        Place(Place(*slot2, "Frame", {10, 0}), "CardPosition", {0, -20});
        combo = &boards.AddComponent<CardComboAnimations>();
        combo->ComboContainer1 = slot1;
        combo->ComboContainer2 = slot2;
        kit.Tick(DT);
    }

    // The search has to reach below the direct children, because the second slot keeps its
    // "CardPosition" under "Frame". The slot must still have one, as the result is dereferenced
    // directly.
    glm::vec3 SlotTarget(eng::SceneObject& slot) {
        return WorldPosition(
            *jyr::utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&slot, "CardPosition", true));
    }

    eng::SceneObject* board1 = nullptr;
    eng::SceneObject* board2 = nullptr;
    eng::SceneObject* card1 = nullptr;
    eng::SceneObject* card2 = nullptr;
    eng::SceneObject* slot1 = nullptr;
    eng::SceneObject* slot2 = nullptr;
    CardComboAnimations* combo = nullptr;
};

// With the defaults (0.4 s moves, 2 s in the slots) the score comes at frame
// 96 (about 2.4 s) and the end at frame 113 (about 2.8 s).
TEST_F(CardComboAnimationsTest, TheCardsVisitTheComboSlotsAndComeBackUnderTheirBoards) {
    // World positions stay comparable while the cards change parents, which anchored positions
    // would not.
    const glm::vec3 start1 = WorldPosition(*card1);
    const glm::vec3 start2 = WorldPosition(*card2);
    combo->SetComboCards(card1, card2);
    EXPECT_EQ(combo->ComboCard1Parent.Get(), board1);
    EXPECT_EQ(combo->ComboCard2Parent.Get(), board2);
    ExpectNear(combo->ComboCard1Position, start1, "card 1's place is kept");
    ExpectNear(combo->ComboCard2Position, start2, "card 2's place is kept");
    // This move lasts 10 s, about 399 frames, so if it is over by frame 112 something must have
    // stopped it.
    const eng::TweenHandle unrelated = UnrelatedMove();

    // One list for both events lets a single comparison check their order, their frames and that
    // neither fires twice.
    std::vector<std::pair<std::string, int>> steps;
    auto scored = combo->OnAddScore.Add(eng::HandlerKey::Explicit(this), [&] {
        steps.emplace_back("score", Frame());
        EXPECT_EQ(card1->Parent(), slot1);
        ExpectNear(WorldPosition(*card1), SlotTarget(*slot1), "card 1 waits on its slot's card position");
        ExpectNear(WorldPosition(*card2), SlotTarget(*slot2), "card 2 waits on its slot's card position");
    });
    auto ended =
        combo->OnEndAnimation.Add(eng::HandlerKey::Explicit(this), [&] { steps.emplace_back("end", Frame()); });

    StartCounting();
    combo->StartComboAnimation();
    // No frame has passed since the start, so the change of parent has to happen inside
    // StartComboAnimation itself.
    EXPECT_EQ(card1->Parent(), slot1);
    EXPECT_EQ(card2->Parent(), slot2);
    ExpectNear(WorldPosition(*card1), start1, "attached to the slot without jumping");
    ExpectNear(WorldPosition(*card2), start2, "attached to the slot without jumping");
    // Eased out: 8 steps of 0.0251 s are just over half of 0.4 s, and about three quarters of the way.
    RunTo(8);
    const float out = 1.0f - (1.0f - 8 * DT / 0.4f) * (1.0f - 8 * DT / 0.4f);
    ExpectNear(WorldPosition(*card1), start1 + (SlotTarget(*slot1) - start1) * out, "card 1 on its way");
    // 16 frames make 0.4016 s, the first frame past the 0.4 s move; 15 frames make only 0.3765 s.
    RunTo(16);
    ExpectNear(WorldPosition(*card1), SlotTarget(*slot1), "card 1 has arrived after the move's duration");
    ExpectNear(WorldPosition(*card2), SlotTarget(*slot2), "card 2 has arrived after the move's duration");
    // The way back starts at the end of frame 96, eased in and out: half way after half the time.
    RunTo(104);
    const float t = 8 * DT / 0.4f;
    // This is the second half of the quadratic curve and holds only from t = 0.5 on. Here t is
    // 0.502, which gives about 0.504 of the way back.
    const float inOut = 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    ExpectNear(WorldPosition(*card2), SlotTarget(*slot2) + (start2 - SlotTarget(*slot2)) * inOut, "card 2 going back");
    RunTo(111);
    EXPECT_TRUE(eng::Tweens::IsRunning(unrelated));
    // 16 frames after frame 96 the way back has had its 0.4 s. The stop shows on this frame and
    // the end event follows on the next.
    RunTo(112);
    EXPECT_FALSE(eng::Tweens::IsRunning(unrelated)) << "the way back stops every tween";
    RunTo(130);

    // 16 frames of moving and 80 of waiting give 96; 16 more for the way back and one last frame
    // give 113.
    const std::vector<std::pair<std::string, int>> expected = {{"score", 96}, {"end", 113}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(card1->Parent(), board1);
    EXPECT_EQ(card2->Parent(), board2);
    ExpectNear(WorldPosition(*card1), start1, "card 1 is back in its place");
    ExpectNear(WorldPosition(*card2), start2, "card 2 is back in its place");
}

TEST_F(CardComboAnimationsTest, ASlotWithoutCardPositionKeepsItsCardStillAndStillGivesItBack) {
    // Without both cards nothing starts.
    combo->SetComboCards(card1, nullptr);
    // With one card missing, not even the parent of the card that was given is recorded.
    EXPECT_FALSE(combo->ComboCard1Parent);
    int events = 0;
    auto scored = combo->OnAddScore.Add(eng::HandlerKey::Explicit(this), [&] { ++events; });
    auto ended = combo->OnEndAnimation.Add(eng::HandlerKey::Explicit(this), [&] { ++events; });
    combo->StartComboAnimation();
    // 130 frames go past frame 113, where a complete run would have ended.
    kit.Frames(130, DT);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(card1->Parent(), board1);

    // Destroying "Frame" takes the "CardPosition" below it along, and at once, so the search made
    // by the start no longer finds it.
    eng::DestroyImmediate(*slot2->FindChild("Frame"));
    const glm::vec3 start2 = WorldPosition(*card2);
    combo->SetComboCards(card1, card2);
    combo->StartComboAnimation();
    EXPECT_TRUE(kit.Console().Contains("Missing Component CardPosition"));
    // Frame 50 falls in the wait in the slots, between the arrival at 16 and the score at 96.
    kit.Frames(50, DT);
    EXPECT_EQ(card2->Parent(), slot2) << "the card is attached to its slot all the same";
    ExpectNear(WorldPosition(*card2), start2, "but not moved");
    ExpectNear(WorldPosition(*card1), SlotTarget(*slot1), "the other card is");
    // With the 50 frames before, this makes 130, enough for the score and the end to bring the
    // count to 2.
    kit.Frames(80, DT);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(card2->Parent(), board2);
    ExpectNear(WorldPosition(*card2), start2, "back in its place");
}

}  // namespace
