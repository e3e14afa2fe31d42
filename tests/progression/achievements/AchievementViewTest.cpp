/*
 * Drives the achievement popup, its paging and rows, the certificate popup and the event banner
 * through the view itself, without starting a check or a claim. The fixture tests install their
 * own list with UseAchievements, store values where the row state matters, act on the view and
 * step frames before reading the scene back. Rows and RowNames read the current page and
 * IndicatorOn the lit indicator. The trigger table comes first as a plain test, since GetTrigger
 * is static and needs no booted game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InteractionTouch.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/progression/achievements/AchievementsFixture.h"
#include "world/ZoomMapManager.h"

namespace achievementstest {
namespace {

using jyr::views::AchievementView;

// The target belongs to the case because it can change the answer for one type: Qtes with 5
// expects Type_QTE, with -1 Type_QTEPerfect.
struct TriggerCase {
    Type type;
    int valueToReach;
    std::string trigger;
};

TEST(AchievementTriggerTest, TheBadgeTriggerNamesTheKind) {
    // A target of -1 does not decide the Perfect names alone: MissionWon at -1 keeps the plain
    // Type_Mission, while DailyReward at 5 already expects Type_RewardPerfect. The cast value 42
    // expects the bare prefix.
    const std::vector<TriggerCase> cases = {
        {Type::ScoreTurn, 10, "Type_Mission"},
        {Type::MissionWon, -1, "Type_Mission"},
        {Type::MissionPerfect, -1, "Type_MissionPerfect"},
        {Type::Qtes, 5, "Type_QTE"},
        {Type::Qtes, -1, "Type_QTEPerfect"},
        {Type::Buildings, -1, "Type_BuildingPerfect"},
        {Type::CollectionBonus, 3, "Type_BonusCard"},
        {Type::CollectionItem, -1, "Type_AttractionPerfect"},
        {Type::DailyReward, 5, "Type_RewardPerfect"},
        {Type::Videos, -1, "Type_VideoPerfect"},
        {Type::Expert, 3, "Type_Expert"},
        {Type::ExpertPlus, -1, "Type_ExpertPerfect"},
        {static_cast<Type>(42), 1, "Type_"},
    };
    for (const TriggerCase& c : cases) {
        jyr::model::Achievement achievement;
        achievement.type = c.type;
        achievement.valueToReach = c.valueToReach;
        // The type's number is printed on failure, since a failing case in the loop would
        // otherwise not tell which one it was.
        EXPECT_EQ(AchievementView::GetTrigger(achievement), c.trigger) << static_cast<int>(c.type);
    }
}

class AchievementViewTest : public AchievementsTest {
protected:
    // A row marked for destruction can still be among the container's children, so without this
    // filter a page turn could count the rows of the page just left.
    std::vector<eng::SceneObject*> Rows() {
        std::vector<eng::SceneObject*> rows;
        for (eng::SceneObject* row : view->rowsContainer->GetChildren()) {
            if (!row->IsDestroyPending()) rows.push_back(row);
        }
        return rows;
    }
    // Each row object is named after its achievement's id, so comparing this list checks both
    // which rows are shown and their order.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (eng::SceneObject* row : Rows()) names.push_back(row->Name());
        return names;
    }
    bool Interactable(const eng::Ref<eng::Button>& button) { return button->GetInteractable(); }
    // Answers the first lit indicator, or -1 when none is lit; it does not check that the others
    // are off.
    int IndicatorOn() {
        for (std::size_t i = 0; i < view->pageIndicators.size(); ++i) {
            if (view->pageIndicators[i]->IsOn()) return static_cast<int>(i);
        }
        return -1;
    }
};

// Thirteen achievements make three pages, the last with one row; a page
// turn waits one physics step before the next is allowed; a building
// achievement keeps its place in the paging without a row.
TEST_F(AchievementViewTest, ThirteenAchievementsMakeThreePages) {
    std::vector<AchievementRecord> records;
    for (int i = 0; i < 13; ++i)
        records.push_back({"A_" + std::string(1, static_cast<char>('a' + i)), Type::ScoreTotal, 10});
    // A_b becomes the building achievement. The pages hold 6, 6 and 1 places, so the first one
    // shows five rows.
    records[1].type = Type::Buildings;
    UseAchievements(records);
    ASSERT_EQ(view->pageIndicators.size(), 3u);
    view->Show();
    kit.Frames(1);
    EXPECT_EQ(Rows().size(), 5u);
    EXPECT_EQ(IndicatorOn(), 0);
    EXPECT_FALSE(Interactable(view->previousButton));
    EXPECT_TRUE(Interactable(view->nextButton));

    // Both calls come with no frame between them, so the second must be ignored: the page goes
    // from 0 to 1, not to 2.
    view->OnNextButtonClicked();
    view->OnNextButtonClicked();
    kit.Frames(1);
    EXPECT_EQ(view->currentPage, 1);
    EXPECT_EQ(IndicatorOn(), 1);
    // Starting at A_g shows that A_b used up a place on the first page; had it been skipped in the
    // paging, this page would start at A_h.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A_g", "A_h", "A_i", "A_j", "A_k", "A_l"}));
    EXPECT_TRUE(Interactable(view->previousButton));
    EXPECT_TRUE(Interactable(view->nextButton));

    // These frames let the physics step pass, so that the next turn is accepted.
    kit.Frames(2);
    view->OnNextButtonClicked();
    kit.Frames(2);
    EXPECT_EQ(view->currentPage, 2);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"A_m"});
    EXPECT_TRUE(Interactable(view->previousButton));
    EXPECT_FALSE(Interactable(view->nextButton));

    // The page's own indicator stays on and the page is not rebuilt.
    eng::SceneObject* shown = Rows().front();
    view->pageIndicators[2]->SetIsOn(false);
    EXPECT_TRUE(view->pageIndicators[2]->IsOn());
    kit.Frames(1);
    // The pointers are compared because a rebuilt page would hold a new row with the same name,
    // A_m.
    EXPECT_EQ(Rows().front(), shown);

    // An indicator jumps straight to its page, here from 2 to 0 without passing through 1.
    view->pageIndicators[0]->SetIsOn(true);
    kit.Frames(1);
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_EQ(IndicatorOn(), 0);
}

// A list that fits one page has one indicator and never a next page.
TEST_F(AchievementViewTest, SixAchievementsMakeOnePage) {
    // Six is the edge case: the page is exactly full, and no empty second page may follow it.
    std::vector<AchievementRecord> records;
    for (int i = 0; i < 6; ++i) records.push_back({"A_" + std::to_string(i), Type::ScoreTotal, 10});
    UseAchievements(records);
    EXPECT_EQ(view->pageIndicators.size(), 1u);
    EXPECT_FALSE(Interactable(view->nextButton));
    // Called directly, this does not pass through the disabled button, so the view itself has to
    // refuse the turn.
    view->OnNextButtonClicked();
    EXPECT_EQ(view->currentPage, 0);
}

// Without its row of indicators the popup still pages, and no indicator is
// made elsewhere (it would stand at the root of the scene).
TEST_F(AchievementViewTest, WithoutItsIndicatorRowNoIndicatorIsMade) {
    // Cleared before UseAchievements, during which the indicators are made; clearing it afterwards
    // would test nothing.
    view->pageIndicatorsContainer = eng::Ref<eng::SceneObject>();
    // Counted over the scene, because a toggle made outside the row would not have to appear in
    // pageIndicators.
    const std::size_t toggles = eng::FindObjectsOfType<eng::Toggle>(true).size();
    std::vector<AchievementRecord> records;
    // Starting at 100 gives ids of equal length, A_100 to A_112, whose text order is also the list
    // order.
    for (int i = 0; i < 13; ++i) records.push_back({"A_" + std::to_string(100 + i), Type::ScoreTotal, 10});
    UseAchievements(records);
    EXPECT_TRUE(view->pageIndicators.empty());
    EXPECT_EQ(eng::FindObjectsOfType<eng::Toggle>(true).size(), toggles);
    EXPECT_TRUE(Interactable(view->nextButton));
}

// The three row states: in progress, claimable and claimed.
TEST_F(AchievementViewTest, ARowShowsProgressClaimableOrClaimed) {
    UseAchievements({{"A_Progress", Type::ScoreTotal, 10},
                     {"B_Claimable", Type::ScoreTotal, 10},
                     {"C_Claimed", Type::ScoreTotal, 10}});
    // Against a target of 10, a saved 3 is in progress and a saved 10 is claimable; a claim is
    // stored as -1, so the third row cannot be told by comparing its value with the target.
    SetSaved("A_Progress", 3);
    SetSaved("B_Claimable", 10);
    profile->UpdateSavedAchievementClaimed("C_Claimed");
    view->Show();
    kit.Frames(2);
    const std::vector<eng::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);

    // What one row should show. The percentage text is compared only when percentageShown is true,
    // so the empty strings below are never checked.
    struct RowState {
        bool percentageShown;
        std::string percentage;
        bool interactable;
        bool claimedLook;
        bool done;
    };
    // In the order of the rows: progress, claimable, claimed. The badge is done for the last two,
    // but only the last has the claimed look.
    const std::vector<RowState> expected = {
        {true, "3 / 10", false, false, false}, {false, "", true, false, true}, {false, "", false, true, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->Name());
        eng::Text* percentage = rows[i]->FindChild<eng::Text>("Numbers/Percentage");
        ASSERT_NE(percentage, nullptr);
        EXPECT_EQ(percentage->Object().IsActiveSelf(), expected[i].percentageShown);
        if (expected[i].percentageShown) {
            EXPECT_EQ(percentage->text, expected[i].percentage);
        }
        EXPECT_EQ(rows[i]->GetComponent<eng::Button>()->GetInteractable(), expected[i].interactable);
        EXPECT_EQ(rows[i]->GetComponent<eng::Animator>()->GetBool("Claimed"), expected[i].claimedLook);
        EXPECT_EQ(rows[i]->FindChild("Claimed")->IsActiveSelf(), expected[i].claimedLook);
        auto* badge = rows[i]->FindChild<eng::Animator>("Badge");
        // The badge animates on two layers: layer 1 tells whether the achievement is done, layer 0
        // which kind it is, so both are read.
        EXPECT_EQ(badge->GetCurrentAnimatorStateInfo(1).IsName("Done"), expected[i].done);
        EXPECT_TRUE(badge->GetCurrentAnimatorStateInfo(0).IsName("Type_Mission"));
    }
}

// The top bar's button opens the popup and stops the map; a tap on the
// overlay closes it and gives the map back.
TEST_F(AchievementViewTest, TheButtonOpensThePopupAndTheOverlayClosesIt) {
    UseAchievements({{"Score_A", Type::ScoreTotal, 10}});
    jyr::managers::ZoomMapManager& zoom = *registry->zoomMapManager;
    const auto shown = [&] { return view->popupAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); };
    view->achievementButton->onClick.Invoke();
    kit.Frames(2);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(view->overlay->IsActiveSelf());
    EXPECT_FALSE(zoom.canPan);
    EXPECT_FALSE(zoom.canZoom);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Score_A"});

    // Fires the overlay's touch event directly, so no pointer input has to be simulated.
    view->overlay->GetComponent<jyr::utils::InteractionTouch>()->OnTouch.Invoke();
    kit.Frames(2);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(view->overlay->IsActiveSelf());
    EXPECT_TRUE(zoom.canPan);
    EXPECT_TRUE(zoom.canZoom);
}

// The certificate popup shows only for a validated travel agent, and hides
// itself after 7 seconds.
TEST_F(AchievementViewTest, TheCertificatePopupFollowsThePreferenceAndHidesItself) {
    UseAchievements({{"Expert", Type::Expert, 1}});
    const auto shown = [&] { return view->certificatePopupAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); };
    // The spelling counts: "True" and "true" are accepted, "TRUE" is not.
    for (const std::string preference : {"True", "true", "False", "TRUE"}) {
        SCOPED_TRACE(preference);
        // The profile stays validated in every round, so the preference alone decides the outcome.
        SetValidated(true, preference);
        view->ShowCertiPopup(true);
        kit.Frames(2);
        const bool expected = preference == "True" || preference == "true";
        EXPECT_EQ(shown(), expected);
        // Brackets the 7 seconds: after 6.8 the popup must still be up, and 0.4 more takes the
        // total past 7.
        RunSeconds(6.8);
        EXPECT_EQ(shown(), expected);
        RunSeconds(0.4);
        EXPECT_FALSE(shown());
    }
}

// The banner shows the achievement's badge and goes when told.
TEST_F(AchievementViewTest, TheBannerShowsAndLeaves) {
    UseAchievements({{"Quiz", Type::Qtes, -1}});
    view->ShowEventPopup(*Find("Quiz"));
    kit.Frames(2);
    EXPECT_TRUE(view->eventPopupAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    EXPECT_TRUE(view->eventBadgeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Type_QTEPerfect"));
    // The sound is recorded by the PlayFX hook that UseAchievements installs.
    EXPECT_EQ(rewardSounds.size(), 1u);
    view->EventPopupOff();
    // Leaves the banner time to finish leaving before its state is read.
    RunSeconds(1);
    EXPECT_TRUE(view->eventPopupAnimator->GetCurrentAnimatorStateInfo(0).IsName("Off"));
}

}  // namespace
}  // namespace achievementstest
