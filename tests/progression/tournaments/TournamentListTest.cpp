/*
 * Checks how the kept tournaments appear in the selection list: pages of three cards, page turns
 * that wrap around, the place and score on a card, the end line chosen from the dates, and the
 * events tied to the list view. Tournaments enter through the manager's service handlers, then the
 * tests read cards with GetCardsOfPage or follow the stored page,
 * indexCurrentPageSelectionTournaments. That index is shared by opening, turning and direct page
 * changes, and it may point beyond the list, in which case the page shown is worked out
 * separately.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/progression/tournaments/TournamentRulesFixture.h"
#include "progression/TournamentSelectionPopupView.h"
#include "world/ZoomMapManager.h"

namespace tournamentstest {
namespace {

using jyr::model::TournamentDivision;

class TournamentListTest : public TournamentRulesTest {
protected:
    // Answers with tournaments T1 to T<count>, each with its mission already held so that no draw
    // is needed. It does not call GetTournaments, so a loop that uses it again calls that first to
    // empty the list. A count of 0 answers an empty list.
    void KeepTournaments(int count) {
        std::vector<std::shared_ptr<Tournament>> tournaments;
        for (int i = 1; i <= count; ++i) {
            const std::string id = "T" + std::to_string(i);
            Hold(id, "Mission1");
            tournaments.push_back(MakeTournament(id, {{"M1", "Mission1"}}));
        }
        Answer(tournaments);
    }
    std::vector<std::string> CardIds(int page) {
        std::vector<std::string> ids;
        for (const auto& card : manager->GetCardsOfPage(page)) ids.push_back(card.tournamentID);
        return ids;
    }
};

// Seven tournaments at three to a page need three pages, the last with a single card.
TEST_F(TournamentListTest, SevenTournamentsMakeThreePagesThatWrapAround) {
    KeepTournaments(7);
    EXPECT_EQ(manager->GetPageCount(), 3);
    EXPECT_EQ(CardIds(0), (std::vector<std::string>{"T1", "T2", "T3"}));
    EXPECT_EQ(CardIds(1), (std::vector<std::string>{"T4", "T5", "T6"}));
    EXPECT_EQ(CardIds(2), std::vector<std::string>{"T7"});

    manager->OpenPopupSelection();
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 0);
    // One step back from page 0 wraps to the last page, 2, and one step forward from there returns
    // to 0.
    manager->PreviousPopupSelection();
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 2);
    manager->NextPopupSelection();
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 0);
    manager->NextPopupSelection();
    manager->NextPopupSelection();
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 2);
    manager->NextPopupSelection();
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 0);
    manager->ChangeDirectlyPopupSelection(1);
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 1);
}

TEST_F(TournamentListTest, APageBeyondTheListShowsTheFirst) {
    // GetPageShown gives the asked page when it has cards and 0 otherwise. Six tournaments fill
    // pages 0 and 1 exactly, so page 2 falls back, while a seventh opens page 2. With none kept
    // the answer is still 0, so 0 does not prove that there is a card to show.
    struct Case {
        int kept;
        int asked;
        int shown;
    };
    const Case cases[] = {{7, 2, 2}, {7, 3, 0}, {7, -1, 0}, {6, 2, 0}, {3, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        manager->GetTournaments();
        KeepTournaments(c.kept);
        EXPECT_EQ(manager->GetPageShown(c.asked), c.shown) << c.kept << " kept, page " << c.asked;
    }
    // The last case kept no tournament, and an empty list has no pages at all.
    EXPECT_EQ(manager->GetPageCount(), 0);
    // Showing a page beyond the list leaves the stored page as it is.
    KeepTournaments(4);
    manager->ChangeDirectlyPopupSelection(5);
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 5);
}

// Place and score depend on the rank's position, not on its division. Divisions 7 and -1 are
// outside the known range and become None, yet the card still shows "#2" and "30". Dashes appear
// when the rank has no position or there is no rank.
TEST_F(TournamentListTest, CardsShowThePlaceOnlyWithAKnownDivision) {
    struct Case {
        const char* id;
        std::shared_ptr<Rank> rank;
        TournamentDivision division;
        const char* place;
        const char* score;
    };
    // The numbers given to MakeRank are position, division and score: Gold stands fourth in
    // division 2 with 120 points.
    const std::vector<Case> cases{
        {"Gold", MakeRank("Gold", 4, 2, 120), TournamentDivision::Gold, "#4", "120"},
        {"Div1", MakeRank("Div1", 1, 6, 9), TournamentDivision::Div1, "#1", "9"},
        {"Seven", MakeRank("Seven", 2, 7, 30), TournamentDivision::None, "#2", "30"},
        {"Negative", MakeRank("Negative", 2, -1, 30), TournamentDivision::None, "#2", "30"},
        {"NoPosition", MakeRank("NoPosition"), TournamentDivision::None, "--", "--"},
        {"NoRank", nullptr, TournamentDivision::None, "--", "--"},
    };
    std::vector<std::shared_ptr<Tournament>> tournaments;
    std::vector<std::shared_ptr<Rank>> ranks;
    for (const Case& c : cases) {
        Hold(c.id, "Mission1");
        tournaments.push_back(MakeTournament(c.id, {{"M1", "Mission1"}}));
        // NoRank is left out of the ranking answer altogether, while NoPosition is sent with an
        // empty rank; both must read "--".
        if (c.rank) ranks.push_back(c.rank);
    }
    Answer(tournaments, ranks);
    for (int page = 0; page < manager->GetPageCount(); ++page) {
        for (const auto& card : manager->GetCardsOfPage(page)) {
            // Cards are matched to their case by ID, so the check does not rest on the order of
            // cards or pages.
            const auto c = std::find_if(cases.begin(), cases.end(), [&](const Case& k) { return card.tournamentID == k.id; });
            ASSERT_NE(c, cases.end());
            EXPECT_EQ(card.loc_title, std::string("Cup ") + c->id);
            EXPECT_EQ(card.division, c->division) << c->id;
            EXPECT_EQ(card.loc_positionNumber, c->place) << c->id;
            EXPECT_EQ(card.score, c->score) << c->id;
        }
    }
}

TEST_F(TournamentListTest, EndTextsAndStartByTheDatesOfTheTournament) {
    struct Case {
        const char* name;
        Dates dates;
        const char* endText;
        bool active;
    };
    // Read against noon on 2024-01-01. An end still ahead gives the date line, day first and
    // padded with zeros. An end passed with publication ahead gives the waiting text and an
    // inactive card. Once both have passed the results are final; an empty publication date takes
    // the end date, so there is no waiting stage.
    const Case cases[] = {
        {"running", {.end = "2024-12-31 23:59:00", .publication = "2025-01-02 00:00:00"},
         "Ends in\n31/12/2024 23:59", true},
        {"small numbers", {.end = "2024-03-07 08:05:00", .publication = "2024-03-08 00:00:00"},
         "Ends in\n07/03/2024 08:05", true},
        {"awaiting validation", {.end = "2023-12-31 23:59:00", .publication = "2024-01-02 00:00:00"},
         "Over, results soon", false},
        {"published", {.end = "2023-12-31 23:59:00", .publication = "2024-01-01 11:00:00"}, "Final results", true},
        {"published at the end", {.end = "2023-12-31 23:59:00", .publication = ""}, "Final results", true},
    };
    for (const Case& c : cases) {
        manager->GetTournaments();
        Hold("T", "Mission1");
        Answer({MakeTournament("T", {{"M1", "Mission1"}}, c.dates)});
        const auto cards = manager->GetCardsOfPage(0);
        ASSERT_EQ(cards.size(), 1u) << c.name;
        EXPECT_EQ(cards[0].loc_tournamentEnd, c.endText) << c.name;
        EXPECT_EQ(cards[0].active, c.active) << c.name;
    }
}

TEST_F(TournamentListTest, TheEndLineWritesTheFullYearAndTheTwentyFourHourClock) {
    // The clock goes back to June 2020 so that the end date lies ahead. At NOW both dates would
    // have passed and the text would be the final one.
    kit.Clock().Set({2020, 6, 1, 12, 0, 0, 0});
    const jyr::views::LocString text =
        manager->GetLocStringByTournamentFinished("2020-12-31 23:59:00", "2021-01-01 00:00:00");
    EXPECT_EQ(text.content, "Ends in\n31/12/2020 23:59");
    // The date is written into the content while the ID remains that of the loc_tournamentEnd
    // text.
    EXPECT_EQ(text.id, manager->loc_tournamentEnd.id);
}

TEST_F(TournamentListTest, TheListsEventsTurnThePagesOnceEvenAfterASecondLaunch) {
    // SetUp has already called InitData, so this is the second launch. If it hooked the page
    // events a second time, one click on next would go from page 0 to 2 instead of 1.
    manager->InitData();
    KeepTournaments(7);
    jyr::views::TournamentSelectionPopupView* list =
        jyr::managers::GlobalViewsManager::Instance()->tournamentSelectionPopupView.Get();
    ASSERT_NE(list, nullptr);
    manager->OpenPopupSelection();
    list->OnClickOnNext.Invoke();
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 1);
    list->OnClickOnPrevious.Invoke();
    // Two steps back from page 1: first to 0, then around to 2.
    list->OnClickOnPrevious.Invoke();
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 2);
    list->OnClickOnPage.Invoke(1);
    EXPECT_EQ(manager->indexCurrentPageSelectionTournaments, 1);
    // The list's close event holds the list's close while it is shown.
    EXPECT_TRUE(list->OnClickOnClose.Contains(manager, &TournamentManager::ClosePopupSelection));
    // Showing the list again without closing it must not add the close handler a second time, or
    // one click would close twice.
    manager->ShowPopupSelection(0);
    EXPECT_EQ(list->OnClickOnClose.Count(), 1u);
}

TEST_F(TournamentListTest, TheListHoldsTheMapStillUntilItCloses) {
    KeepTournaments(2);
    jyr::managers::ZoomMapManager& zoomMap = *registry->zoomMapManager;
    manager->OpenPopupSelection();
    EXPECT_FALSE(zoomMap.canPan);
    EXPECT_FALSE(zoomMap.canZoom);
    // Called directly; it is the same method the list's close event holds while the list is shown.
    manager->ClosePopupSelection();
    EXPECT_TRUE(zoomMap.canPan);
    EXPECT_TRUE(zoomMap.canZoom);
}

}  // namespace
}  // namespace tournamentstest
