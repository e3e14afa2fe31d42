/*
 * Follows news items from the fetch through filtering, the unseen count and the popup to the
 * upload of the profile. Some tests fetch the seeded news; others inject a list with Answer to
 * control titles, icons and order. An item's icon and title form the id under which the profile
 * remembers it as viewed, and that mark drives both the badge and the item the popup opens on. The
 * last two tests check how date strings are written and when they count as passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/progression/news/NewsFixture.h"

namespace newstest {
namespace {

using jyr::views::TypeNews;

TEST_F(NewsTest, TheFetchKeepsThePublishedItemsAndCountsThemUnseen) {
    news().GetNews();
    Settle();
    // Ended, not started and undated items are dropped; an empty end date keeps an item.
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"Cup - Spring cup", "Bulb - Tip"}));
    EXPECT_TRUE(NewsButtonInteractable());
    EXPECT_EQ(Badge(), "2");
    // Once the answer is read the manager has left both events, so a later answer finds no old
    // listener.
    EXPECT_TRUE(registry->backendManager->OnGetNewsSuccess.IsEmpty());
    EXPECT_TRUE(registry->backendManager->OnGetNewsFailure.IsEmpty());
}

TEST_F(NewsTest, ShowingAnItemMarksItViewedAtOnceAndTheProfileIsUploadedOnlyOnClose) {
    news().GetNews();
    Settle();
    // The set-up may have uploaded already, so the count is taken here and compared as a
    // difference.
    const int uploads = Uploads();

    ASSERT_TRUE(Tap(NEWS_BUTTON));
    Settle(0.5);
    EXPECT_EQ(view->popupGroup->alpha, 1.0f);
    EXPECT_EQ(ShownTitle(), "Spring cup");
    EXPECT_EQ(Shown(NewsView::CONTENT_TEXT),
              "Join the spring tournament. <i> <color=blue>(https://marevo.example/cup)</color></i>");
    EXPECT_EQ(Shown(NewsView::DATE_TEXT), "05/03/2021") << "an afternoon time keeps its calendar day";
    EXPECT_TRUE(Find(NewsView::PICTURES + "/Cup")->IsActiveSelf());
    EXPECT_FALSE(Find(NewsView::PICTURES + "/Info")->IsActiveSelf());
    EXPECT_TRUE(profile().IsNewsAlreadyViewed("Cup - Spring cup"));
    // Two unseen items less the one now on show.
    EXPECT_EQ(Badge(), "1");
    EXPECT_EQ(Indicators(), (std::vector<std::string>{"0*", "1"}));

    ASSERT_TRUE(Tap(NewsView::NEXT_BUTTON));
    Settle(0.5);
    EXPECT_EQ(ShownTitle(), "Tip");
    EXPECT_EQ(Shown(NewsView::CONTENT_TEXT), "Read the traveller's card.");
    EXPECT_TRUE(Find(NewsView::PICTURES + "/Bulb")->IsActiveSelf());
    EXPECT_EQ(Badge(), "hidden");
    EXPECT_EQ(Indicators(), (std::vector<std::string>{"0", "1*"}));
    EXPECT_EQ(Uploads(), uploads) << "nothing is uploaded while the popup is open";

    ASSERT_TRUE(Tap(NewsView::CLOSE_BUTTON));
    Settle();
    EXPECT_LT(view->popupGroup->alpha, 1.0f);
    // Two items were viewed, yet closing sends a single upload that carries both marks, as the
    // stored record shows.
    EXPECT_EQ(Uploads(), uploads + 1);
    const std::string stored = StoredRecord(backendtest::EMAIL, "game");
    EXPECT_NE(stored.find("Cup - Spring cup"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Bulb - Tip"), std::string::npos) << stored;
}

TEST_F(NewsTest, ThePopupOpensOnTheFirstUnseenItemAndPagingWraps) {
    Answer({Item("Info", "First"), Item("Info", "Second"), Item("Info", "Third")});
    // With the first two items marked, the first unseen one is at index 2.
    profile().UpdateSavedNewsViewed("Info - First");
    profile().UpdateSavedNewsViewed("Info - Second");
    news().OpenPopup();
    Settle(0.5);
    EXPECT_EQ(ShownTitle(), "Third");
    EXPECT_EQ(Indicators(), (std::vector<std::string>{"0", "1", "2*"}));
    // The title is read without settling, because paging changes the text within the call. From
    // index 2 next goes to 0, and previous goes from 0 back to 2.
    news().NextPopup();
    EXPECT_EQ(ShownTitle(), "First") << "next on the last item shows the first";
    news().PreviousPopup();
    EXPECT_EQ(ShownTitle(), "Third") << "previous on the first item shows the last";

    // All viewed: the first item.
    news().ClosePopup();
    Settle();
    // Showing the third item marked it too, so no unseen one is left and the index falls back to
    // 0.
    news().OpenPopup();
    Settle(0.5);
    EXPECT_EQ(news().indexCurrentNews, 0);
    EXPECT_EQ(ShownTitle(), "First");

    // A tap on an indicator shows its item.
    Tap(NewsView::PAGE_INDICATORS + "/1");
    Settle(0.5);
    EXPECT_EQ(ShownTitle(), "Second");
    EXPECT_EQ(Indicators(), (std::vector<std::string>{"0", "1*", "2"}));
}

TEST_F(NewsTest, ASingleItemHasOneIndicatorAndNoPaging) {
    Answer({Item("Bulb", "Alone")});
    news().OpenPopup();
    Settle(0.5);
    EXPECT_FALSE(view->previousButton->IsInteractable());
    EXPECT_FALSE(view->nextButton->IsInteractable());
    EXPECT_EQ(Indicators(), (std::vector<std::string>{"0*"}));
    // Called directly, past the disabled button: with one item, next wraps onto the same item.
    news().NextPopup();
    EXPECT_EQ(ShownTitle(), "Alone");
}

TEST_F(NewsTest, TwoItemsOfOneIconAndTitleShareTheirViewedMark) {
    Answer({Item("Cup", "Twice"), Item("Cup", "Twice"), Item("Info", "Other")});
    // The count goes by item, not by id: three at first, and one after the shared mark has covered
    // both twins.
    EXPECT_EQ(news().GetNumberOfNewsUnseen(), 3);
    news().ShowPopup(0);
    EXPECT_EQ(news().GetNumberOfNewsUnseen(), 1);
    EXPECT_EQ(Badge(), "1");
}

TEST_F(NewsTest, AFetchStartedBeforeTheLastAnsweredIsReadOnce) {
    news().GetNews();
    // The second request starts before the first has been settled. The list must not be filled
    // twice, nor a listener stay behind on either event.
    news().GetNews();
    Settle();
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"Cup - Spring cup", "Bulb - Tip"}))
        << "the items are not kept twice";
    EXPECT_TRUE(registry->backendManager->OnGetNewsSuccess.IsEmpty());
    EXPECT_TRUE(registry->backendManager->OnGetNewsFailure.IsEmpty());
}

TEST_F(NewsTest, AFailedFetchDisablesTheButtonHidesTheBadgeAndThePopupStaysClosed) {
    // A good answer comes first, so that there is a visible badge for the failed fetch to take
    // away.
    Answer({Item("Info", "Before")});
    ASSERT_EQ(Badge(), "1");
    AddFault("getNews:drop");
    news().GetNews();
    Settle();
    EXPECT_FALSE(NewsButtonInteractable());
    EXPECT_EQ(Badge(), "hidden");
    news().OpenPopup();
    Settle(0.5);
    EXPECT_LT(view->popupGroup->alpha, 1.0f);
    EXPECT_TRUE(registry->backendManager->OnGetNewsFailure.IsEmpty());
}

TEST_F(NewsTest, AnAnswerWithNothingPublishedDisablesTheButton) {
    // An empty list leaves the popup shut just as a failed fetch does.
    Answer({});
    EXPECT_FALSE(NewsButtonInteractable());
    news().OpenPopup();
    Settle(0.5);
    EXPECT_LT(view->popupGroup->alpha, 1.0f);
}

TEST_F(NewsTest, AnUnknownIconShowsTheInfoPicture) {
    // Icon names are matched by case, so "info" is not "Info". The error is logged while the
    // answer is read, before the popup opens.
    Answer({Item("info", "Lower case")});
    EXPECT_TRUE(LoggedError("No TypeNews found with name info"));
    news().OpenPopup();
    Settle(0.5);
    EXPECT_TRUE(Find(NewsView::PICTURES + "/Info")->IsActiveSelf());
}

TEST_F(NewsTest, ADateIsReadStrictlyAndWrittenDayMonthYear) {
    struct Case {
        std::string date;
        std::string shown;
    };
    // 29 February is accepted in 2024, a leap year, and refused in 2023. Months and days need two
    // digits, a T is no separator and the hours end at 23.
    const std::vector<Case> cases = {
        {"2021-03-05 14:30:00", "05/03/2021"}, {"2024-12-31 00:00:00", "31/12/2024"},
        {"2024-02-29 10:00:00", "29/02/2024"}, {"2023-02-29 10:00:00", "ERROR FORMAT"},
        {"2021-3-5 14:30:00", "ERROR FORMAT"}, {"2021-03-05T14:30:00", "ERROR FORMAT"},
        {"2021-03-05 24:00:00", "ERROR FORMAT"}, {"05/03/2021", "ERROR FORMAT"},
    };
    for (const Case& c : cases) EXPECT_EQ(NewsView::FormatDate(c.date), c.shown) << c.date;
    EXPECT_TRUE(LoggedError("Error parsing date String '05/03/2021' was not recognized as a valid DateTime."));

    // In the popup an unreadable date shows the error; the rest of the item is shown.
    view->SetPopup(TypeNews::Info, jyr::views::LocString("Title"), jyr::views::LocString("Body"), "soon", "", 0, 1);
    // SetPopup writes the texts within the call, so nothing has to settle before they are read.
    EXPECT_EQ(Shown(NewsView::DATE_TEXT), "ERROR FORMAT");
    EXPECT_EQ(ShownTitle(), "Title");
    // No date: the date text is hidden.
    view->SetPopup(TypeNews::Info, jyr::views::LocString("Title"), jyr::views::LocString("Body"), "", "", 0, 1);
    EXPECT_FALSE(Find(NewsView::DATE_TEXT)->IsActiveSelf());
}

TEST_F(NewsTest, ADateLessThanASecondAheadHasPassed) {
    struct Case {
        eng::LocalDateTime now;
        std::string date;
        bool passed;
    };
    // The distance decides: a date 0.5 seconds ahead has passed, one exactly 1 or 1.5 seconds
    // ahead has not, and the present moment has. An empty or unreadable date counts as not passed.
    const std::vector<Case> cases = {
        {{2024, 3, 10, 14, 59, 59, 500}, "2024-03-10 15:00:00", true},
        {{2024, 3, 10, 14, 59, 59, 0}, "2024-03-10 15:00:00", false},
        {{2024, 3, 10, 14, 59, 58, 500}, "2024-03-10 15:00:00", false},
        {{2024, 3, 10, 15, 0, 0, 0}, "2024-03-10 15:00:00", true},
        {{2024, 3, 10, 15, 0, 0, 0}, "", false},
        {{2024, 3, 10, 15, 0, 0, 0}, "tomorrow", false},
    };
    for (const Case& c : cases) {
        // The present time comes from this clock, so it is set anew for each case.
        kit.Clock().Set(c.now);
        EXPECT_EQ(registry->tournamentManager->IsDatePassedUtcNow(c.date), c.passed)
            << c.date << " at " << c.now.second << "." << c.now.millisecond;
    }
    EXPECT_TRUE(LoggedError("Date is empty or null"));
}

}  // namespace
}  // namespace newstest
