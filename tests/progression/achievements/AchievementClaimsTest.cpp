#include <gtest/gtest.h>

#include <string>

#include "backend/DownloadDataView.h"
#include "core/managers/GlobalViewsManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "mission_screens/MissionRewardsView.h"
#include "tests/progression/achievements/AchievementsFixture.h"

namespace achievementstest {
namespace {

using jyr::managers::SavedDataType;
using jyr::views::MissionRewardsView;

class AchievementClaimsTest : public AchievementsTest {
protected:
    // Opens the popup on the first page and answers the row of that achievement.
    eng::SceneObject* OpenAndFindRow(const std::string& id) {
        view->currentPage = 0;
        view->OnAchievementButtonClicked();
        kit.Frames(2);
        for (eng::SceneObject* row : view->rowsContainer->GetChildren()) {
            if (!row->IsDestroyPending() && row->Name() == id) return row;
        }
        ADD_FAILURE() << "no row for " << id;
        return nullptr;
    }
    // A tap on the row's claim button; the console then holds only the claim's lines.
    void Tap(eng::SceneObject& row) {
        kit.Console().Clear();
        row.GetComponent<eng::Button>()->onClick.Invoke();
    }
    bool ClaimedLook(eng::SceneObject& row) { return row.GetComponent<eng::Animator>()->GetBool("Claimed"); }
    bool CertificateShown() { return view->certificatePopupAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); }
    // Lets the probe answer and what the claim sends settle.
    void AwaitAnswer() {
        ASSERT_TRUE(PumpUntil([&] {
            return kit.Console().Contains("Connectivity Available ::::True") ||
                   kit.Console().Contains("Connectivity Available else::::False");
        }));
        Settle();
        kit.Frames(2);
    }
};

// Offline nothing is claimed and the row stays claimable, without the claimed look.
TEST_F(AchievementClaimsTest, AClaimWhileOfflineChangesNothing) {
    UseAchievements({{"Score_A", Type::ScoreTotal, 10}});
    SetSaved("Score_A", 10);
    eng::SceneObject* row = OpenAndFindRow("Score_A");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->GetComponent<eng::Button>()->GetInteractable());
    StopService();

    Tap(*row);
    AwaitAnswer();
    EXPECT_TRUE(kit.Console().Contains("Connectivity Available else::::False"));
    EXPECT_EQ(Saved("Score_A"), 10);
    EXPECT_EQ(Tracking().claimed_achievements, 0);
    EXPECT_TRUE(row->GetComponent<eng::Button>()->GetInteractable());
    EXPECT_FALSE(ClaimedLook(*row));
}

// Online the claim marks the achievement claimed, counts the claims and pays
// the rewards through the rewards screen; the row then looks claimed.
TEST_F(AchievementClaimsTest, AClaimOnlineMarksItClaimedAndPaysItsRewards) {
    UseAchievements({{"Score_A", Type::ScoreTotal, 10}, {"Score_B", Type::ScoreTotal, 10}});
    SetSaved("Score_A", 10);
    profile->UpdateSavedAchievementClaimed("Score_B");
    const int cardBefore = profile->GetCollectionItemSavedState("BonusCard_Postcard", SavedDataType::Bonus);
    eng::SceneObject* row = OpenAndFindRow("Score_A");
    ASSERT_NE(row, nullptr);

    for (int i = 0; i < 4; ++i) kit.Random().PushReal(10.0);
    Tap(*row);
    AwaitAnswer();
    EXPECT_EQ(Saved("Score_A"), -1);
    EXPECT_EQ(Tracking().claimed_achievements, 2);
    EXPECT_FALSE(row->GetComponent<eng::Button>()->GetInteractable());
    EXPECT_TRUE(ClaimedLook(*row));
    EXPECT_TRUE(achievements->achievementRewards && achievements->achievementRewards->empty());

    // The rewards screen holds the reward's card; turned over and validated, it is the player's.
    MissionRewardsView* rewards = jyr::managers::GlobalViewsManager::Instance()->missionRewardsView.Get();
    ASSERT_TRUE(rewards && rewards->containerGO);
    ASSERT_EQ(rewards->containerGO->GetChildren().size(), 1u);
    for (eng::SceneObject* card : rewards->containerGO->GetChildren()) {
        card->FindChild<eng::Button>("ReturnCard_Button")->onClick.Invoke();
    }
    RunSeconds(2);
    ASSERT_TRUE(rewards->validateButton->GetInteractable());
    rewards->validateButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(cardBefore, -1);
    EXPECT_EQ(profile->GetCollectionItemSavedState("BonusCard_Postcard", SavedDataType::Bonus), 1);
    EXPECT_FALSE(CertificateShown());
    EXPECT_TRUE(CertificatesOf(backendtest::EMAIL).empty());
}

// Two taps before the connectivity answer: the first answer claims, the
// second finds the achievement claimed and neither claims nor asks for the
// certificate again.
TEST_F(AchievementClaimsTest, TwoTapsBeforeTheAnswerClaimOnce) {
    UseAchievements({{"Expert", Type::Expert, 1, {"Score_A"}}, {"Score_A", Type::ScoreTotal, 10}});
    SetSaved("Expert", 1);
    SetValidated(true, "True");
    eng::SceneObject* row = OpenAndFindRow("Expert");
    ASSERT_NE(row, nullptr);
    const int requestsBefore = ServiceLines("GET setCertificate");

    for (int i = 0; i < 8; ++i) kit.Random().PushReal(10.0);
    Tap(*row);
    row->GetComponent<eng::Button>()->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] {
        std::size_t answers = 0;
        for (const auto& line : kit.Console().Lines()) {
            if (line.text.find("Connectivity Available ::::True") != std::string::npos) ++answers;
        }
        return answers == 2;
    }));
    Settle();
    EXPECT_EQ(Saved("Expert"), -1);
    EXPECT_EQ(ServiceLines("GET setCertificate"), requestsBefore + 1);
    EXPECT_FALSE(row->GetComponent<eng::Button>()->GetInteractable());
    EXPECT_TRUE(ClaimedLook(*row));
}

struct ExpertCase {
    Type type;
    std::string certificate;
};

class ExpertClaimTest : public AchievementClaimsTest, public ::testing::WithParamInterface<ExpertCase> {};

// A validated travel agent's expert claim: the certificate popup, the claim
// and the certificate of that kind recorded by the service.
TEST_P(ExpertClaimTest, AValidatedExpertClaimAsksForItsCertificate) {
    UseAchievements({{"Expert", GetParam().type, 1, {"Score_A"}}, {"Score_A", Type::ScoreTotal, 10}});
    SetSaved("Expert", 1);
    SetValidated(true, "true");
    eng::SceneObject* row = OpenAndFindRow("Expert");
    ASSERT_NE(row, nullptr);

    for (int i = 0; i < 4; ++i) kit.Random().PushReal(10.0);
    Tap(*row);
    AwaitAnswer();
    EXPECT_TRUE(CertificateShown());
    EXPECT_EQ(Saved("Expert"), -1);
    ASSERT_TRUE(PumpUntil([&] { return !CertificatesOf(backendtest::EMAIL).empty(); }));
    EXPECT_EQ(CertificatesOf(backendtest::EMAIL), std::vector<std::string>{GetParam().certificate});

    RunSeconds(7.2);
    EXPECT_FALSE(CertificateShown());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExpertClaimTest,
                         ::testing::Values(ExpertCase{Type::Expert, "default"}, ExpertCase{Type::ExpertPlus, "plus"}));

// An account the service has not validated gets neither the certificate nor
// its popup, and the expert achievement stays claimable.
TEST_F(AchievementClaimsTest, AnExpertClaimOfAnAccountNotValidatedIsRefused) {
    UseAchievements({{"Expert", Type::Expert, 1, {"Score_A"}}, {"Score_A", Type::ScoreTotal, 10}});
    SetSaved("Expert", 1);
    SetValidated(false, "True");
    eng::SceneObject* row = OpenAndFindRow("Expert");
    ASSERT_NE(row, nullptr);

    Tap(*row);
    AwaitAnswer();
    EXPECT_FALSE(CertificateShown());
    EXPECT_EQ(Saved("Expert"), 1);
    EXPECT_TRUE(CertificatesOf(backendtest::EMAIL).empty());
    EXPECT_TRUE(row->GetComponent<eng::Button>()->GetInteractable());
    EXPECT_FALSE(ClaimedLook(*row));
}

// While the preference says the player is no validated travel agent, an
// expert row shows the notice alone: no sound, no probe.
TEST_F(AchievementClaimsTest, AnExpertClaimWithoutTheValidatedPreferenceShowsOnlyTheNotice) {
    UseAchievements({{"Expert", Type::Expert, 1, {"Score_A"}}, {"Score_A", Type::ScoreTotal, 10}});
    SetSaved("Expert", 1);
    SetValidated(true, "False");
    eng::SceneObject* row = OpenAndFindRow("Expert");
    ASSERT_NE(row, nullptr);
    DownloadDataView* notice = DownloadDataView::Instance();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->travelAgent);
    notice->travelAgent->SetActive(false);
    rewardSounds.clear();

    Tap(*row);
    Settle();
    EXPECT_TRUE(notice->travelAgent->IsActiveSelf());
    EXPECT_TRUE(rewardSounds.empty());
    EXPECT_FALSE(kit.Console().Contains("Connectivity Available"));
    EXPECT_EQ(Saved("Expert"), 1);
}

}  // namespace
}  // namespace achievementstest
