#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InteractionTouch.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/progression/tournament_views/TournamentViewsFixture.h"

namespace tournamentviewstest {
namespace {

using jyr::views::sTournament;

// The list view alone: the manager's handlers are taken off its events.
class TournamentListViewTest : public TournamentViewsTest {
protected:
    void SetUp() override {
        TournamentViewsTest::SetUp();
        list->OnClickOnClose.RemoveAllListeners();
        list->OnClickOnPrevious.RemoveAllListeners();
        list->OnClickOnNext.RemoveAllListeners();
        list->OnClickOnStart.RemoveAllListeners();
        list->OnClickOnPage.RemoveAllListeners();
    }
    static sTournament Card(const std::string& id, TournamentDivision division, bool active = true) {
        const bool placed = division != TournamentDivision::None;
        return {"Tournament " + id,
                division,
                placed ? "#4" : "--",
                placed ? "120" : "--",
                "Ends in\n31/12/2020 23:59",
                id,
                active};
    }
    std::vector<eng::SceneObject*> Live(eng::SceneObject* container) const {
        std::vector<eng::SceneObject*> live;
        for (eng::SceneObject* child : container->GetChildren()) {
            if (!child->IsDestroyPending()) live.push_back(child);
        }
        return live;
    }
    std::vector<eng::SceneObject*> Cards() const { return Live(list->tournamentsContainer.Get()); }
    std::vector<eng::SceneObject*> Indicators() const { return Live(list->pageIndicatorsContainer.Get()); }
    // The names of the indicators that are on.
    std::vector<std::string> IndicatorsOn() const {
        std::vector<std::string> on;
        for (eng::SceneObject* indicator : Indicators()) {
            if (indicator->GetComponent<eng::Toggle>()->IsOn()) on.push_back(indicator->Name());
        }
        return on;
    }
    std::string TextOf(eng::SceneObject& card, const std::string& path) const {
        eng::Text* text = card.FindChild<eng::Text>(path);
        return text != nullptr ? text->text : "?";
    }
};

// The pages of seven tournaments, three cards a page: each fill replaces the
// cards, numbers the indicators from 0 and switches the shown page's on once
// the frame ends, without reporting that page as chosen.
TEST_F(TournamentListViewTest, PagesOfSevenShowThreeThreeAndOneCardsWithTheirPageIndicatorOn) {
    std::vector<int> chosen;
    eng::Connection pageChosen =
        list->OnClickOnPage.Add(eng::HandlerKey::Explicit(this), [&chosen](int page) { chosen.push_back(page); });
    const std::vector<std::vector<std::string>> pages = {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::vector<sTournament> cards;
        for (const std::string& id : pages[page]) cards.push_back(Card(id, TournamentDivision::Gold));
        list->SetPopup(cards, page, 3);
        kit.Frames(1);
        std::vector<std::string> shown;
        for (eng::SceneObject* card : Cards()) shown.push_back(card->Name());
        EXPECT_EQ(shown, pages[page]);
        std::vector<std::string> names;
        for (eng::SceneObject* indicator : Indicators()) names.push_back(indicator->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2"}));
        EXPECT_EQ(IndicatorsOn(), std::vector<std::string>{std::to_string(page)});
    }
    EXPECT_TRUE(chosen.empty());

    // Touching another page's indicator chooses that page, once.
    eng::SceneObject* first = Indicators().front();
    eng::PointerEventData click;
    first->GetComponent<eng::Toggle>()->OnPointerClick(click);
    EXPECT_EQ(chosen, std::vector<int>{0});
}

// Two fills in one frame: only the last fill's indicator is selected.
TEST_F(TournamentListViewTest, TwoFillsInOneFrameSelectTheLastFillsPage) {
    list->SetPopup({Card("1", TournamentDivision::None)}, 0, 2);
    list->SetPopup({Card("4", TournamentDivision::None)}, 1, 2);
    kit.Frames(2);
    EXPECT_EQ(IndicatorsOn(), std::vector<std::string>{"1"});
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards().front()->Name(), "4");
}

// Two fills in one frame choose no page: the first fill's selection must not
// land on the second fill's indicator of the same number.
TEST_F(TournamentListViewTest, TwoFillsInOneFrameReportNoPageChosen) {
    std::vector<int> chosen;
    eng::Connection pageChosen =
        list->OnClickOnPage.Add(eng::HandlerKey::Explicit(this), [&chosen](int page) { chosen.push_back(page); });
    list->SetPopup({Card("1", TournamentDivision::None)}, 0, 2);
    list->SetPopup({Card("4", TournamentDivision::None)}, 1, 2);
    kit.Frames(2);
    EXPECT_EQ(IndicatorsOn(), std::vector<std::string>{"1"});
    EXPECT_TRUE(chosen.empty());
}

// Previous and next are off only with exactly one page.
TEST_F(TournamentListViewTest, PagingButtonsAreOffOnlyWithExactlyOnePage) {
    for (const auto& [pageCount, interactable] : std::vector<std::pair<int, bool>>{{1, false}, {0, true}, {3, true}}) {
        SCOPED_TRACE("pages " + std::to_string(pageCount));
        list->SetPopup({}, 0, pageCount);
        EXPECT_EQ(list->previousButton->GetInteractable(), interactable);
        EXPECT_EQ(list->nextButton->GetInteractable(), interactable);
    }
}

// A card without division shows the default message and no place; one with a
// division shows that division's cup alone, its place and score; Start is
// live only for an active card and tells which tournament it opens.
TEST_F(TournamentListViewTest, CardsShowTheMessageOrTheirDivisionsCupPlaceAndScore) {
    std::vector<std::string> started;
    eng::Connection startTapped = list->OnClickOnStart.Add(
        eng::HandlerKey::Explicit(this), [&started](const std::string& id) { started.push_back(id); });
    list->SetPopup({Card("none", TournamentDivision::None), Card("silver", TournamentDivision::Silver, false)}, 0, 1);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);

    eng::SceneObject& none = *cards[0];
    EXPECT_EQ(TextOf(none, "Title"), "Tournament none");
    EXPECT_TRUE(none.FindChild("Message")->IsActiveSelf());
    EXPECT_FALSE(none.FindChild("Position")->IsActiveSelf());
    EXPECT_EQ(TextOf(none, "Message"), list->loc_defaultMessage.content);
    EXPECT_EQ(TextOf(none, "Tournament_End"), "Ends in\n31/12/2020 23:59");

    eng::SceneObject& silver = *cards[1];
    EXPECT_FALSE(silver.FindChild("Message")->IsActiveSelf());
    EXPECT_TRUE(silver.FindChild("Position")->IsActiveSelf());
    std::vector<std::string> cupsShown;
    for (eng::SceneObject* cup : silver.FindChild("Position/Cups")->GetChildren()) {
        if (cup->IsActiveSelf()) cupsShown.push_back(cup->Name());
    }
    EXPECT_EQ(cupsShown, std::vector<std::string>{"Silver"});
    EXPECT_EQ(TextOf(silver, "Position/Place"), "#4");
    EXPECT_EQ(TextOf(silver, "Position/Score"), "120");

    eng::Button* startNone = none.FindChild<eng::Button>("Start");
    eng::Button* startSilver = silver.FindChild<eng::Button>("Start");
    EXPECT_TRUE(startNone->GetInteractable());
    EXPECT_FALSE(startSilver->GetInteractable());
    startNone->onClick.Invoke();
    EXPECT_EQ(started, std::vector<std::string>{"none"});
}

// The list's buttons and the overlay's touch raise the list's events.
TEST_F(TournamentListViewTest, ButtonsAndTheOverlayRaiseTheListsEvents) {
    int closes = 0, previous = 0, next = 0;
    eng::Connection closed = list->OnClickOnClose.Add(eng::HandlerKey::Explicit(&closes), [&closes] { ++closes; });
    eng::Connection back =
        list->OnClickOnPrevious.Add(eng::HandlerKey::Explicit(&previous), [&previous] { ++previous; });
    eng::Connection forward = list->OnClickOnNext.Add(eng::HandlerKey::Explicit(&next), [&next] { ++next; });
    list->closeButton->onClick.Invoke();
    list->previousButton->onClick.Invoke();
    list->nextButton->onClick.Invoke();
    list->overlay->GetComponent<jyr::utils::InteractionTouch>()->OnTouch.Invoke();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace tournamentviewstest
