/*
 * Drives the end of a turn and of the whole play against collaborators that record their calls.
 * EndTurn hands in an evaluated turn, the test clock clears the board and starts the review,
 * PlaceCards finishes the review, and PressNext leads to the next turn or to the results. After
 * the last turn a closing quiz may come first, and Next works only once EndClientPopupAppearance
 * has been called. The recorded calls land in one shared journal that the tests search for
 * presence and order. Tables of cases reuse one fixture, so each row begins with NextCase.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/Location.h"
#include "mission/LocationPhaseManager.h"
#include "tests/mission/endplay/EndPlayKit.h"

namespace endplaytest {
namespace {

using jyr::managers::DetailledTurn;
using jyr::utils::LogCategory;

// True when the calls occur in the journal in this order (others may lie between).
::testing::AssertionResult InOrder(const Strings& calls, const Strings& expected) {
    // The search resumes behind the last match and never goes back, so a call expected twice needs
    // two entries, and an empty expectation succeeds.
    auto at = calls.begin();
    for (const std::string& call : expected) {
        at = std::find(at, calls.end(), call);
        if (at == calls.end()) {
            std::string shown;
            for (const std::string& entry : calls) shown += "\n  " + entry;
            return ::testing::AssertionFailure() << "missing or out of order: " << call << " in" << shown;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// Builds a quiz with a single effect whose id carries the gain, so Quiz_Add_15 is worth 15 when
// answered right. The opening quiz is not played in these tests, so its answer has to be preset; a
// closing quiz starts as wrong and gets its outcome from EndQuiz.
std::shared_ptr<jyr::model::Qte> Quiz(const std::string& id, const std::string& effect, bool right) {
    auto quiz = std::make_shared<jyr::model::Qte>();
    quiz->id = id;
    quiz->listEffectIds = std::make_shared<Strings>(Strings{effect});
    quiz->goodAnswer = right;
    return quiz;
}

TEST_F(EndPlayTest, TheBoardIsClearedBonusCardsFirstThenOneItemCardEveryFourTenthsThenTheReviewStarts) {
    StartEndMission({.turns = 2});
    journal.calls.clear();
    EndTurn({.laid = {"Item_A", "Bonus_Turn", "Item_C"}, .score = 70, .good = {"Item_A"}});
    // Item cards first, as the evaluation sorted them.
    EXPECT_TRUE(InOrder(journal.calls, {"Deck.EnableToggleOnAllCard true", "Achievements.CheckForAchievement 0",
                                        "Results.SetVisibilityBackground false"}));
    EXPECT_EQ(end->currentDetailledTurn.score, 70);
    EXPECT_EQ(end->positionForEvaluation, 0);

    // Steps of 0.95 s and 0.1 s straddle the one-second mark: the bonus card is still there at
    // 0.95 s and has left at 1.05 s.
    kit.RunFor(0.95);
    EXPECT_FALSE(journal.Has("Card.SetTrigger Bonus_Turn Destroy")) << "the board stays a second";
    kit.RunFor(0.1);
    EXPECT_TRUE(
        InOrder(journal.calls, {"Deck.RemoveAllBonusLinkIndicator Item_A", "Deck.RemoveAllBonusLinkIndicator Item_C",
                                "Card.SetTrigger Bonus_Turn Destroy", "Sound.PlayFX cardBonusDestruction false"}));
    // Half a second after the bonus cards, then every 0.4 s.
    kit.RunFor(0.35);
    // The clock stands at 1.4 s, just short of Item_A's 1.5 s. The next step, to 1.6 s, passes it
    // but stays ahead of Item_C at 1.9 s.
    EXPECT_FALSE(journal.Has("Deck.SetCardDisappear Item_A"));
    kit.RunFor(0.2);
    EXPECT_TRUE(journal.Has("Deck.SetCardDisappear Item_A"));
    EXPECT_FALSE(journal.Has("Deck.SetCardDisappear Item_C"));
    kit.RunFor(0.4);
    EXPECT_TRUE(journal.Has("Deck.SetCardDisappear Item_C"));
    EXPECT_FALSE(journal.Has("Review.LaunchPhase 2"));
    // Item_C left at 1.9 s, and the review waits one more interval, until 2.3 s. That is why it is
    // absent at 2.0 s and present at 2.4 s.
    kit.RunFor(0.4);
    EXPECT_TRUE(InOrder(journal.calls, {"Board.SetVisibilityGameBoard false 0", "Top.SetVisibilityMapToggle false",
                                        "Popup.ShowConsigne Here is where your traveller went. 0",
                                        "Board.SetVisibilityCardsOverlay false", "Review.LaunchPhase 2"}));
    EXPECT_EQ(end->turnNumber, 1);
    ASSERT_EQ(end->allDetailledTurns.size(), 1U) << "a turn that is not the last is recorded at once";
    EXPECT_EQ(end->allDetailledTurns[0].score, 70);

    // The review's Next starts the next turn.
    review->PlaceCards();
    journal.calls.clear();
    review->PressNext();
    ASSERT_EQ(journal.Starting("Popup.ShowPopup").size(), 1U);
    EXPECT_NE(journal.Starting("Popup.ShowPopup")[0].find(" 2 2"), std::string::npos) << "turn 2 of 2";
    EXPECT_TRUE(review->OnClickNext.IsEmpty()) << "the next turn's announcement is followed once";

    // Without a bonus card the item cards leave at once, and a tournament checks no achievement.
    screens->OnPopupIsHided.Invoke();
    tournament->inTournament = true;
    journal.calls.clear();
    EndTurn({.laid = {"Item_B"}, .score = 10, .good = {"Item_B"}});
    // At 1.05 s Item_B is already gone. With a bonus card on the board it would stay until 1.5 s,
    // as Item_A did above.
    kit.RunFor(1.05);
    EXPECT_TRUE(journal.Has("Deck.SetCardDisappear Item_B"));
    EXPECT_FALSE(journal.Has("Sound.PlayFX cardBonusDestruction false"));
    EXPECT_TRUE(journal.Starting("Achievements.").empty());
}

TEST_F(EndPlayTest, ThePlayEndsAfterTheLastTurnALostTravellerOrATurnWithoutAnAffordableCard) {
    // One mission per row: turns is its planned length, plays what is really played, which is
    // shorter when the play ends early. The loop reads satisfaction by the index of plays, so both
    // need the same number of entries.
    struct Case {
        std::string name;
        int turns;
        Strings deck;
        std::vector<TurnPlay> plays;
        // The traveller's satisfaction after each turn's evaluation.
        std::vector<int> satisfaction;
        // Turns recorded at the end. This exceeds the number of plays when a turn opens without a
        // playable card, since that turn is recorded too.
        std::size_t records;
        // Five points for each turn in which cards were played, so 10 for two turns even if a
        // third was recorded.
        int pointsForTurns;
        std::string feedback;
        bool victory;
    };
    // Satisfaction falling to 10 loses the traveller in turn 2 of 4. A mission without one good
    // card fails although its last turn was reached. A deck of two cards is used up after two
    // turns, leaving nothing for turn 3. The last row also has a turn without a good card, but the
    // good one in turn 1 is enough for victory.
    const Case cases[] = {
        {"lost after turn 2 of 4",
         4,
         {"Item_A", "Item_B", "Item_C"},
         {{.laid = {"Item_A"}, .score = 30, .good = {"Item_A"}}, {.laid = {"Item_B"}, .score = 0}},
         {40, 10},
         2,
         10,
         "The family was bored.",
         false},
        {"no good card in the whole mission",
         1,
         {"Item_A"},
         {{.laid = {"Item_A"}, .score = 0}},
         {40},
         1,
         5,
         "The family was bored.",
         false},
        {"no affordable card at the start of turn 3",
         3,
         {"Item_A", "Item_C"},
         {{.laid = {"Item_A"}, .score = 30, .good = {"Item_A"}}, {.laid = {"Item_C"}, .score = 20, .good = {"Item_C"}}},
         {40, 40},
         3,
         10,
         "You ran out of budget.",
         false},
        {"last turn played",
         2,
         {"Item_A", "Item_B", "Item_C"},
         {{.laid = {"Item_A"}, .score = 30, .good = {"Item_A"}}, {.laid = {"Item_C"}, .score = 20}},
         {40, 40},
         2,
         10,
         "The family had a nice weekend.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        results->launches.clear();
        StartEndMission({.turns = c.turns, .deck = c.deck});
        for (std::size_t index = 0; index < c.plays.size(); ++index) {
            // Satisfaction is set before the turn is played because the end of that turn decides
            // by it whether the traveller is lost. The turns are therefore played one at a time.
            game.currentSatisfaction = c.satisfaction[index];
            PlayTurns({c.plays[index]});
        }
        ASSERT_TRUE(journal.Has("Panel.ListenToClientPopupEnd")) << "the traveller's feedback is shown";
        EXPECT_EQ(endScreens->clientPopupText, c.feedback);
        EXPECT_EQ(end->loc_feedBack.content, c.feedback);
        EXPECT_EQ(end->allDetailledTurns.size(), c.records);
        EXPECT_EQ(end->extraPoint.pointsForTurns, c.pointsForTurns);
        EXPECT_FALSE(quiz->open) << "no closing quiz";
        endScreens->EndClientPopupAppearance();
        review->PressNext();
        ASSERT_EQ(results->launches.size(), 1U);
        EXPECT_EQ(results->launches[0].victory, c.victory);
        EXPECT_EQ(results->launches[0].turns.size(), c.records);
        EXPECT_EQ(results->launches[0].feedback, c.feedback);
    }
    // The no-card game over records its turn empty.
    NextCase();
    results->launches.clear();
    StartEndMission({.turns = 3, .deck = {"Item_A", "Item_C"}});
    PlayTurns({{.laid = {"Item_A"}, .score = 30, .good = {"Item_A"}}, {.laid = {"Item_C"}, .score = 20}});
    ASSERT_EQ(end->allDetailledTurns.size(), 3U);
    const DetailledTurn& third = end->allDetailledTurns[2];
    EXPECT_EQ(third.turnNumber, 3);
    EXPECT_TRUE(third.detailledCards->empty());
    EXPECT_EQ(third.score, 0);
    EXPECT_EQ(end->extraPoint.pointsForTurns, 10) << "the turn ended without cards does not count";
}

TEST_F(EndPlayTest, TheFeedbackIsPerfectWhenTotalAndExtraPointsReachTheThirdThreshold) {
    struct Case {
        int turnScore;
        std::string feedback;
    };
    // One turn gives 5 extra points: 295 + 5 reaches the third threshold of 300.
    const Case cases[] = {{295, "The family loved every minute!"}, {294, "The family had a nice weekend."}};
    // The rows sit on both sides of the limit: 295 + 5 = 300 is perfect, 294 + 5 = 299 is an
    // ordinary success.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnScore);
        NextCase();
        results->starsAskedFor.clear();
        StartEndMission({.turns = 1});
        PlayTurns({{.laid = {"Item_A"}, .score = c.turnScore, .good = {"Item_A"}}});
        EXPECT_EQ(end->GetCurrentScore(), c.turnScore);
        // Comparing the whole list also shows that the stars are asked for just once. The question
        // includes the extra points, 300 for a turn score of 295, while GetCurrentScore leaves
        // them out.
        EXPECT_EQ(results->starsAskedFor, std::vector<int>{c.turnScore + 5});
        EXPECT_EQ(endScreens->clientPopupText, c.feedback);
    }
}

TEST_F(EndPlayTest, ExtraPointsCountTurnsVideosSatisfactionAnExactlyEmptyBudgetAndTheAccommodation) {
    struct Case {
        std::string name;
        int budgetLeft;
        int satisfaction;
        bool accommodation;
        Strings videosSeen;
        int videos, satisfactionPoints, budget, accommodationPoints;
    };
    // Against the first row, each later row changes one input and expects one part to move. A
    // budget of 1 gives nothing while 0 gives 11, so money left over does not count; two videos
    // give 20, ten each; satisfaction gives 7 at 95 and nothing at 40.
    const Case cases[] = {
        {"nothing but the turn", 1, 40, false, {}, 0, 0, 0, 0},
        {"budget exactly spent", 0, 40, false, {}, 0, 0, 11, 0},
        {"above the bonus threshold", 1, 95, false, {}, 0, 7, 0, 0},
        {"an accommodation chosen", 1, 40, true, {}, 0, 0, 0, 13},
        {"two videos seen", 1, 40, false, {"Video_OldTown", "Video_Harbour"}, 20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        // A new profile per row keeps videos seen in an earlier row from counting again.
        registry.playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        for (const std::string& video : c.videosSeen) {
            registry.playerProfilBackupManager->UpdateSavedVideoSeen(video);
            // Reporting the same video a second time is deliberate: the list must hold it once, or
            // two videos would bring 40 points instead of 20.
            registry.playerProfilBackupManager->UpdateSavedVideoSeen(video);
        }
        ASSERT_EQ(registry.playerProfilBackupManager->GetViewedVideo()->size(), c.videosSeen.size());
        auto accommodation = std::make_shared<jyr::model::Accomodation>();
        accommodation->effectsIds = std::make_shared<Strings>(Strings{"Accommodation_13"});
        registry.locationPhaseManager->accomodation = c.accommodation ? accommodation : nullptr;
        StartEndMission({.turns = 1});
        game.currentSatisfaction = c.satisfaction;
        EndTurn({.laid = {"Item_A"}, .score = 10, .good = {"Item_A"}});
        // The budget is changed only after EndTurn and still decides the result, because the extra
        // points are worked out later, on the way through the review.
        game.currentBudget = c.budgetLeft;
        ASSERT_TRUE(RunUntilReview());
        review->PlaceCards();
        const jyr::managers::ExtraPoint& extra = end->extraPoint;
        EXPECT_EQ(extra.pointsForTurns, 5);
        EXPECT_EQ(extra.pointsForVideos, c.videos);
        EXPECT_EQ(extra.pointsForSatisfaction, c.satisfactionPoints);
        EXPECT_EQ(extra.pointForBudget, c.budget);
        EXPECT_EQ(extra.pointForAccomodation, c.accommodationPoints);
        EXPECT_EQ(extra.score, 5 + c.videos + c.satisfactionPoints + c.budget + c.accommodationPoints);
    }
    // A multiplying effect on nothing gives nothing.
    missionRecord->extraPointsByTurnPlayedID = "Extra_Mult_3";
    // Calculating again replaces the earlier result: the part for turns starts from 0, and 0 times
    // 3 stays 0. Had the 5 points of the last row been kept, they would show up here.
    end->CalculateExtraPoints();
    EXPECT_EQ(end->extraPoint.pointsForTurns, 0);
}

TEST_F(EndPlayTest, NextStaysLockedUntilTheFeedbackPopupHasAppearedThenHandsThePlayToTheResults) {
    StartEndMission({.turns = 1});
    PlayTurns({{.laid = {"Item_A"}, .score = 120, .good = {"Item_A"}}});
    EXPECT_TRUE(InOrder(
        journal.calls,
        {"Panel.SetContentClientPopup The family had a nice weekend.", "Panel.SetVisibilityClientPopup true",
         "Panel.SetInterractibilityProfileButton false", "Panel.SetInterractibilityTravellerProfileButton false",
         "Panel.SetVisibilityClientPopupOverlay true", "Panel.ListenToClientPopupEnd"}));
    EXPECT_FALSE(review->nextUsable);
    review->PressNext();
    EXPECT_TRUE(results->launches.empty()) << "Next is locked while the popup appears";

    journal.calls.clear();
    holdingTutorial->Arm(&jyr::managers::TutorialManager::OnQTEClosed, "OnQTEClosed");
    endScreens->EndClientPopupAppearance();
    EXPECT_TRUE(InOrder(journal.calls, {"Tutorial.NextTutorialStep", "Panel.SetEnableDebugForTrad true",
                                        "Panel.SetInterractibilityProfileButton true",
                                        "Panel.SetInterractibilityTravellerProfileButton true",
                                        "Panel.SetVisibilityClientPopupOverlay false", "Review.AuthorizeInteraction"}));
    EXPECT_TRUE(endScreens->OnClientPopupAnimationEnd.IsEmpty()) << "both steps run once";
    // A second pass of the popup's end state changes nothing.
    endScreens->EndClientPopupAppearance();
    EXPECT_EQ(journal.Count("Review.AuthorizeInteraction"), 1);

    journal.calls.clear();
    review->PressNext();
    // The mission's panels are put away first. The results are initialised before they are
    // launched, and in between the zoomed card loses its question, as the play that answered it is
    // over.
    EXPECT_TRUE(InOrder(journal.calls,
                        {"Panel.SetVisibilityLeftPanel false", "Panel.SetVisibilityClientPopup false",
                         "Panel.SetVisibilityConsigne false", "Panel.SetEnableDebugForTrad false", "Results.InitData",
                         "Tutorial.CloseTutoPopups", "Zoom.SetCurrentCardFeedback none", "Results.LaunchBilan"}));
    ASSERT_EQ(results->launches.size(), 1U);
    const LaunchedResults& launched = results->launches[0];
    ASSERT_EQ(launched.turns.size(), 1U);
    EXPECT_EQ(launched.turns[0].turnNumber, 1);
    EXPECT_EQ(launched.turns[0].score, 120);
    EXPECT_EQ(launched.turns[0].nbSelectedCards, 1);
    EXPECT_EQ(launched.extraPoint.pointsForTurns, 5);
    EXPECT_EQ(launched.extraPoint.score, 5);
    EXPECT_TRUE(launched.victory);
    EXPECT_EQ(launched.feedback, "The family had a nice weekend.");
    // A handler left on these events could answer again during a later mission.
    EXPECT_TRUE(screens->OnSwitch.IsEmpty()) << "the map toggle no longer switches the turn's screens";
    EXPECT_TRUE(review->OnClickNext.IsEmpty());
}

TEST_F(EndPlayTest, AClosingQuizJoinsTheLastRecordBesideTheOpeningQuizWithItsGain) {
    struct Case {
        std::string name;
        // The value the random source hands out in place of a real draw. The comparison is strict,
        // so 0.5 itself opens no quiz while 0.7 does.
        double draw;
        bool right;
        std::size_t quizzes;
        // The opening quiz's 15 joins the turn's 40 in each row. A right closing answer makes that
        // 75; a wrong one is still recorded but adds nothing, which leaves 55, the same as without
        // a closing quiz.
        int score;
    };
    // The opening quiz answered right gives 15; the closing one 20 when answered right.
    const Case cases[] = {
        {"drawn and answered right", 0.7, true, 2, 15 + 40 + 20},
        {"drawn and answered wrong", 0.7, false, 2, 15 + 40},
        {"not drawn: the draw must exceed one half", 0.5, true, 1, 15 + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        quiz->startQteChoosen = Quiz("Qte_Open", "Quiz_Add_15", true);
        quiz->endQteChoosen = nullptr;
        quiz->closingQuiz = Quiz("Qte_Close", "Quiz_Add_20", false);
        kit.Random().PushReal(c.draw);
        StartEndMission({.turns = 1, .closingQuizzes = {"Qte_Close"}});
        PlayTurns({{.laid = {"Item_A"}, .score = 40, .good = {"Item_A"}}});
        if (c.quizzes == 2) {
            ASSERT_TRUE(quiz->open);
            EXPECT_FALSE(journal.Has("Panel.ListenToClientPopupEnd")) << "the feedback waits for the quiz";
            EXPECT_TRUE(end->allDetailledTurns.empty()) << "the last record waits for its quiz";
            quiz->EndQuiz(c.right);
        }
        EXPECT_TRUE(journal.Has("Panel.ListenToClientPopupEnd"));
        ASSERT_EQ(end->allDetailledTurns.size(), 1U);
        const DetailledTurn& record = end->allDetailledTurns[0];
        ASSERT_EQ(record.qte->size(), c.quizzes);
        EXPECT_EQ(record.qte->front()->id, "Qte_Open");
        EXPECT_EQ(record.score, c.score);
        EXPECT_TRUE(quiz->OnEndQTE.IsEmpty());
    }
}

TEST_F(EndPlayTest, ATutorialsClosingQuizIsWaitedForOnlyWhileItIsOpen) {
    struct Case {
        std::string name;
        Strings closingQuizzes;
        // When the player follows the tutorial step: at the end of the turn's first second, or after the review.
        bool followBeforeReview;
        // Looked at only when the step is followed before the review.
        bool endQuizBeforeReview;
        bool waits;
        std::size_t quizzes;
    };
    // The quiz opens when the step is followed. In the first row it is still open at PlaceCards
    // and holds the feedback back; in the second it has ended by then and is recorded without any
    // waiting. The third has no quiz to open. In the last the feedback is already shown when the
    // step comes, so the quiz must no longer open.
    const Case cases[] = {
        {"the quiz still open when the cards are placed", {"Qte_Close"}, true, false, true, 1},
        {"the quiz ended before the cards were placed", {"Qte_Close"}, true, true, false, 1},
        {"a mission without closing quizzes", {}, true, false, false, 0},
        {"the step followed after the play went on", {"Qte_Close"}, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        quiz->startQteChoosen = nullptr;
        quiz->endQteChoosen = nullptr;
        quiz->closingQuiz = Quiz("Qte_Close", "Quiz_Add_20", false);
        holdingTutorial->held.clear();
        StartEndMission({.turns = 1, .closingQuizzes = c.closingQuizzes});
        holdingTutorial->Arm(&jyr::managers::TutorialManager::OnTurnFeedbackAnimationOver, "FeedbackOver");
        EndTurn({.laid = {"Item_A"}, .score = 40, .good = {"Item_A"}});
        EXPECT_TRUE(end->hasFeedBackAnimationTutorial);
        if (c.followBeforeReview) {
            holdingTutorial->FollowStep();
            EXPECT_EQ(journal.Has("Quiz.LaunchQTE false"), !c.closingQuizzes.empty()) << "launched without a draw";
            if (c.endQuizBeforeReview) quiz->EndQuiz(true);
        }
        ASSERT_TRUE(RunUntilReview());
        review->PlaceCards();
        // Placing the cards clears the flag even while the quiz is still open; from then on the
        // feedback waits for the quiz's end alone.
        EXPECT_FALSE(end->hasFeedBackAnimationTutorial);
        EXPECT_EQ(journal.Has("Panel.ListenToClientPopupEnd"), !c.waits);
        if (c.waits) quiz->EndQuiz(false);
        if (!c.followBeforeReview) {
            holdingTutorial->FollowStep();
            EXPECT_FALSE(journal.Has("Quiz.LaunchQTE false")) << "no quiz over the feedback";
        }
        EXPECT_TRUE(journal.Has("Panel.ListenToClientPopupEnd")) << "the play never hangs";
        ASSERT_EQ(end->allDetailledTurns.size(), 1U);
        EXPECT_EQ(end->allDetailledTurns[0].qte->size(), c.quizzes);
        EXPECT_TRUE(kit.Random().IsExhausted()) << "a tutorial's quiz is not drawn";
    }
}

TEST_F(EndPlayTest, ALostTutorialMissionDoesNotLeaveTheNextMissionWaitingForItsQuiz) {
    StartEndMission({.turns = 1, .closingQuizzes = {"Qte_Close"}});
    holdingTutorial->Arm(&jyr::managers::TutorialManager::OnTurnFeedbackAnimationOver, "FeedbackOver");
    game.currentSatisfaction = 5;
    PlayTurns({{.laid = {"Item_A"}, .score = 40, .good = {"Item_A"}}});
    EXPECT_TRUE(journal.Has("Panel.SetContentClientPopup The family was bored."));
    EXPECT_TRUE(end->hasFeedBackAnimationTutorial) << "a lost play never reaches the tutorial's quiz";

    // The next mission, without any tutorial: its closing quiz is drawn as usual.
    NextCase();
    holdingTutorial->held.clear();
    // The listener outlives the mission, so it is taken off by hand, named by its object and
    // method. Otherwise the end of the next turn would find a tutorial again.
    holdingTutorial->OnTurnFeedbackAnimationOver.Remove(holdingTutorial,
                                                        &jyr::managers::TutorialManager::NextTutorialStep);
    quiz->closingQuiz = Quiz("Qte_Close", "Quiz_Add_20", false);
    game.currentSatisfaction = 40;
    kit.Random().PushReal(0.9);
    StartEndMission({.turns = 1, .closingQuizzes = {"Qte_Close"}});
    // Starting a mission has to reset the flag: no tutorial listens any more, so nothing would
    // follow the step that the play would be waiting for.
    EXPECT_FALSE(end->hasFeedBackAnimationTutorial);
    PlayTurns({{.laid = {"Item_A"}, .score = 40, .good = {"Item_A"}}});
    EXPECT_TRUE(journal.Has("Quiz.LaunchQTE false"));
    quiz->EndQuiz(true);
    EXPECT_TRUE(journal.Has("Panel.ListenToClientPopupEnd"));
}

TEST_F(EndPlayTest, TheTranslatorsAidWalksThroughEveryMissionsFeedbackTextsAndStartsAgain) {
    StartEndMission({.turns = 1});
    Strings shown;
    // Two missions with four texts each make a round of eight, so the ninth pass, shown[8], is the
    // first text again.
    for (int pass = 0; pass < 9; ++pass) {
        screens->OnPassFeedback();
        shown.push_back(endScreens->clientPopupText);
    }
    ASSERT_EQ(shown.size(), 9U);
    EXPECT_EQ(shown[0], "The family loved every minute!");
    EXPECT_EQ(shown[1], "The family had a nice weekend.");
    EXPECT_EQ(shown[2], "The family was bored.");
    EXPECT_EQ(shown[3], "You ran out of budget.");
    EXPECT_NE(shown[4], shown[0]) << "then the second mission's";
    EXPECT_EQ(shown[8], shown[0]) << "and again from the first";

    // Without any ordered mission the popup keeps its text.
    LoadMissions({});
    // The texts gathered by the passes above are kept in this list, so it is emptied too;
    // otherwise the walk would go on over them.
    end->allFeedbacks.clear();
    endScreens->clientPopupText = "kept";
    screens->OnPassFeedback();
    EXPECT_EQ(endScreens->clientPopupText, "kept");
}

TEST_F(EndPlayTest, TheZoomedCardAsksTheReviewForAPlayedCardsRecord) {
    StartEndMission({.turns = 2});
    ASSERT_TRUE(endScreens->cardFeedback) << "set when the mission is set up";
    EXPECT_EQ(endScreens->cardFeedback("Item_A"), nullptr) << "none before the first review";
    PlayTurn({.laid = {"Item_A"}, .score = 30, .good = {"Item_A"}});
    std::shared_ptr<jyr::managers::DetailledCard> record = endScreens->cardFeedback("Item_A");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isSelected);
}

}  // namespace
}  // namespace endplaytest

namespace endplaytest {
namespace {

// The evaluation's last step hands over to the end of the turn half a second later.
TEST_F(EndPlayTest, TheEvaluationsLastStepLeadsToTheEndOfTheTurn) {
    // Two turns are planned so that this one is not the last and is recorded without waiting for
    // the end of the play.
    StartEndMission({.turns = 2});
    // The board is built by hand because this test enters at the evaluation's last step instead of
    // going through EndTurn. The sorted cards, the current turn's record and the turn's score
    // therefore have to be ready before that step is called.
    std::vector<eng::SceneObject*> laid = {&screens->slots[0]->CreateChild("Item_A")};
    end->cardGOsSortedByPosition = end->SortCardsFirstItemNextBonus(laid);
    end->InitCurrentDetailledTurn();
    end->turnScore = 25;
    journal.calls.clear();
    end->EvaluateCards_AddSatisfactionToScore_AfterAnimation();
    ASSERT_TRUE(RunUntilReview());
    // The traveller's 40 of satisfaction joined the turn's score before it was recorded.
    ASSERT_EQ(end->allDetailledTurns.size(), 1U);
    EXPECT_EQ(end->allDetailledTurns[0].score, 25 + 40);
}

TEST_F(EndPlayTest, TheSmallestCostOnTheBoardStartsFromAHundredPerCard) {
    struct Case {
        Strings laid;
        int expected;
    };
    // An empty board starts from 0 and stays there. Item_A and Item_C start from 200 and come down
    // to 50, the cheaper of the two. Item_B alone gives 100, which is the starting value for one
    // card, so its cost does not lower it.
    const Case cases[] = {{{}, 0}, {{"Item_A", "Item_C"}, 50}, {{"Item_B"}, 100}};
    for (const Case& c : cases) {
        NextCase();
        StartEndMission({.turns = 1});
        for (std::size_t index = 0; index < c.laid.size(); ++index) screens->slots[index]->CreateChild(c.laid[index]);
        EXPECT_EQ(end->GetMininalCostPlayedCards(), c.expected) << c.laid.size() << " cards";
    }
}

}  // namespace
}  // namespace endplaytest
