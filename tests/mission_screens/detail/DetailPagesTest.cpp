/*
 * Opens turns in the detailed results view, then taps its buttons or calls it directly and reads
 * back what the scene shows. Most tests go through the fixture's Open with a turn from Turn and
 * card pairs from Pairs, then compare the view's page list, index and buttons with the live
 * children and animator states under the popup. Paging runs over several frames, so a test lets
 * frames pass, through Page, UntilPagingReturns, StatesOver or RunFor, before it reads a settled
 * page. Clicks, closings and prints collect in the fixture's counters, which a test clears when
 * only later taps should count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/SceneObjectUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/mission_screens/detail/DetailPagesFixture.h"

namespace {

using detail_pages_test::DetailPagesFixture;
using jyr::managers::DetailledTurn;
using jyr::managers::Sounds;

// Tap paths start one level higher than the fixture's constants: the driver wants the leading
// "UIScene/", while CARDS and the others begin at "Canvas" and are looked up from root.
const std::string BUTTONS = "UIScene/Canvas/UI/Victory_Details/Popup/";

// Turn and Pairs are meant to be called with the same combo count: the turn's combos carry only
// ids such as "Combo0", and the two cards shown for each come from the pair at the same position.
class DetailPagesTest : public DetailPagesFixture {
protected:
    // A turn with the given parts; its combos are the given pairs of sample cards.
    DetailledTurn Turn(bool quiz, std::vector<std::size_t> played, std::size_t comboCount) {
        // The lists are filled through their pointers straight away, which relies on a
        // default-built turn already owning empty ones.
        DetailledTurn turn;
        turn.turnNumber = 1;
        // The quiz is answered wrongly on purpose: A1 is the one good answer and the player chose
        // A2.
        if (quiz) turn.qte->push_back(Quiz({"A1", "A2", "A3"}, {"A1"}, "A2"));
        // Even sample indexes are played as selected and odd ones as not, so {0, 1} gives one of
        // each kind.
        for (std::size_t i : played) turn.detailledCards->push_back(Played(ItemCard(i), i % 2 == 0));
        for (std::size_t k = 0; k < comboCount; ++k) turn.combos->push_back(ComboOf("Combo" + std::to_string(k)));
        return turn;
    }
    std::vector<std::pair<std::shared_ptr<jyr::model::Card>, std::shared_ptr<jyr::model::Card>>> Pairs(
        std::size_t count) {
        std::vector<std::pair<std::shared_ptr<jyr::model::Card>, std::shared_ptr<jyr::model::Card>>> pairs;
        // Pair 0 takes cards 10 and 11, pair 1 takes 12 and 13. No two pairs share a card and the
        // tests' played cards stay below 10, so the names on a combo page tell which pair it
        // holds.
        for (std::size_t k = 0; k < count; ++k) pairs.emplace_back(ItemCard(10 + 2 * k), ItemCard(11 + 2 * k));
        return pairs;
    }
    std::vector<std::string> ComboNames(std::size_t k) {
        // The order counts, since callers compare whole vectors: the container's own Background
        // comes first, then the pair's first and second card.
        return {"Background", ItemCard(10 + 2 * k)->id, ItemCard(11 + 2 * k)->id};
    }
    void Page(const std::string& button) {
        // An ASSERT in a helper leaves only the helper. If the tap misses, the calling test goes
        // on and its own checks fail too, so read the first failure.
        ASSERT_TRUE(ui.Tap(BUTTONS + button));
        ASSERT_TRUE(UntilPagingReturns()) << "paging never gave the buttons back";
        kit.Tick();
    }
    // The animator states an object passes through over the next frames.
    std::vector<std::string> StatesOver(const std::string& path, int frames, int layer = 0) {
        // The state is read before each tick, so the one present at the call is recorded first.
        // Runs of the same state collapse into one entry: Hidden, Hidden, Shown gives {Hidden,
        // Shown}. A state that comes and goes between two reads is not seen.
        std::vector<std::string> states;
        for (int i = 0; i < frames; ++i) {
            const std::string state = AnimatorAt(path).GetCurrentAnimatorStateInfo(layer).ShortName();
            if (states.empty() || states.back() != state) states.push_back(state);
            kit.Tick();
        }
        return states;
    }
    eng::Toggle* Indicator(const std::string& name) {
        // Null covers both a missing indicator and a child without a Toggle, so IndicatorsOn can
        // skip either.
        eng::SceneObject* found = Object(INDICATORS).FindChild(name);
        return found != nullptr ? found->GetComponent<eng::Toggle>() : nullptr;
    }
    std::vector<std::string> IndicatorsOn() {
        std::vector<std::string> on;
        for (const std::string& name : LiveChildren(INDICATORS)) {
            if (Indicator(name) != nullptr && Indicator(name)->IsOn()) on.push_back(name);
        }
        return on;
    }
};

// A turn with a quiz, played cards and two combos: four pages in that order,
// and both ends wrap round; each combo page shows its own pair of cards.
TEST_F(DetailPagesTest, QuizCardsAndTwoCombosPageRoundBothWays) {
    Open(Turn(true, {0, 1}, 2), Pairs(2));
    ASSERT_EQ(view->pageArray.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(view->pageArray[static_cast<std::size_t>(k)].pageId, k);
    ASSERT_EQ(view->comboInfoArray.size(), 2u);
    // Combo pages are numbered after the quiz (0) and the cards (1), so combo k sits on page 2 +
    // k.
    EXPECT_EQ(view->comboInfoArray[0].pageId, 2);
    EXPECT_EQ(view->comboInfoArray[1].pageId, 3);
    EXPECT_EQ(ShownPage(), "QTE_Container");
    EXPECT_EQ(IndicatorsOn(), (std::vector<std::string>{"0"}));

    struct Step {
        std::string button;
        int index;
        std::string shown;
        int combo;  // the pair on the combo page, -1 for another page
    };
    // Four steps forward give 1, 2, 3 and back to 0; four steps back give 3, 2, 1, 0. Both wraps
    // are crossed and the walk ends where it began.
    const Step steps[] = {
        {"Next_Button", 1, "PlayedCards_Container", -1},     {"Next_Button", 2, "Combos_Container", 0},
        {"Next_Button", 3, "Combos_Container", 1},           {"Next_Button", 0, "QTE_Container", -1},
        {"Previous_Button", 3, "Combos_Container", 1},       {"Previous_Button", 2, "Combos_Container", 0},
        {"Previous_Button", 1, "PlayedCards_Container", -1}, {"Previous_Button", 0, "QTE_Container", -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button + " to " + std::to_string(step.index));
        Page(step.button);
        EXPECT_EQ(view->currentPageIndex, step.index);
        EXPECT_EQ(ShownPage(), step.shown);
        EXPECT_EQ(IndicatorsOn(), (std::vector<std::string>{std::to_string(step.index)}));
        if (step.combo >= 0) {
            EXPECT_EQ(LiveChildren(COMBOS), ComboNames(static_cast<std::size_t>(step.combo)));
        }
    }
    // Eight taps give eight clicks and nothing else, so neither the opening nor the slides add a
    // sound.
    EXPECT_EQ(sounds, std::vector<Sounds>(8, Sounds::clic));
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

// From one combo page to the next the same container slides out and comes
// back, already holding the cards of the new combo.
TEST_F(DetailPagesTest, ComboToComboHidesThenShowsTheSameContainerWithTheCardsReplaced) {
    Open(Turn(false, {}, 2), Pairs(2));
    ASSERT_EQ(view->pageArray.size(), 2u);
    EXPECT_EQ(LiveChildren(COMBOS), ComboNames(0)) << "the opening combo page is filled at once";

    struct Case {
        std::string button, leaving;
        std::size_t combo;
    };
    // With two pages, Next goes from 0 to 1 and leaves to the left, then Previous returns from 1
    // to 0 and leaves to the right. The second case depends on the first having moved the page.
    for (const Case& c : {Case{"Next_Button", "Leaving_Left", 1}, Case{"Previous_Button", "Leaving_Right", 0}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(ui.Tap(BUTTONS + c.button));
        // These checks come before StatesOver lets the slide run: the buttons are already locked
        // and the container already holds the new pair while it is still leaving.
        EXPECT_FALSE(view->nextButton->IsInteractable());
        EXPECT_FALSE(view->previousButton->IsInteractable());
        EXPECT_EQ(LiveChildren(COMBOS), ComboNames(c.combo));
        // Forty frames are enough for the whole slide. The list must end in Shown, and only then
        // are the buttons expected back.
        EXPECT_EQ(StatesOver(COMBOS, 40), (std::vector<std::string>{c.leaving, "Hidden", "Appearing", "Shown"}));
        EXPECT_TRUE(view->nextButton->IsInteractable());
        EXPECT_TRUE(view->previousButton->IsInteractable());
    }
}

// One page: Next and Previous stay unusable; more pages: both usable.
TEST_F(DetailPagesTest, ASinglePageLeavesNextAndPreviousNotInteractable) {
    struct Case {
        const char* name;
        bool quiz;
        std::vector<std::size_t> played;
        std::size_t combos;
        std::size_t pages;
    };
    const Case cases[] = {
        {"cards only", false, {0, 1, 2}, 0, 1},  {"quiz only", true, {}, 0, 1},
        {"one combo only", false, {}, 1, 1},     {"quiz and cards", true, {0}, 0, 2},
        {"cards and a combo", false, {0}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same view is reopened for each case without a reset, so the indicator count also
        // shows that the marks of the case before are gone.
        Open(Turn(c.quiz, c.played, c.combos), Pairs(c.combos));
        EXPECT_EQ(view->pageArray.size(), c.pages);
        EXPECT_EQ(view->nextButton->IsInteractable(), c.pages > 1);
        EXPECT_EQ(view->previousButton->IsInteractable(), c.pages > 1);
        EXPECT_EQ(LiveChildren(INDICATORS).size(), c.pages);
    }
    // The two-page turn serves as the control: its tap is heard once. Without it, the empty list
    // after the single-page taps below could just mean that taps never reach the button.
    sounds.clear();
    ui.Tap(BUTTONS + "Next_Button");
    kit.RunFor(0.5);
    EXPECT_EQ(sounds.size(), 1u) << "the last case has two pages";
    Open(Turn(false, {0}, 0));
    sounds.clear();
    ui.Tap(BUTTONS + "Next_Button");
    ui.Tap(BUTTONS + "Previous_Button");
    kit.RunFor(0.5);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(view->currentPageIndex, 0);
    EXPECT_EQ(ShownPage(), "PlayedCards_Container");
}

// Played cards rest ("Victory") and are stamped good or bad; combo cards only
// rest. The four matching marks follow the card's criteria.
TEST_F(DetailPagesTest, PlayedCardsAreStampedAndMarkedCombosCardsAreNotStamped) {
    // The criteria are given as location, categories, profile, length of stay, the same order as
    // the marks Localisation, Flag, Profil, Stopover. {true, false, true, false} therefore expects
    // Good, Disabled, Good, Disabled.
    DetailledTurn turn;
    turn.detailledCards->push_back(Played(ItemCard(0), true, {true, false, true, false}));
    turn.detailledCards->push_back(Played(ItemCard(1), false, {false, true, false, true}));
    turn.combos->push_back(ComboOf("Combo0"));
    jyr::managers::QTELocalization none;
    // The combo pairs card 0, which was also played, with card 5, which was not, so one page shows
    // both ways a combo card can get its marks.
    view->InitExpandedView("Mission4", 1, {}, {}, 3, turn, none, {{-1, ItemCard(0), ItemCard(5)}});
    view->SetVisibilityExpandedBilanPopup(true);

    const std::string good = CARDS + "/" + ItemCard(0)->id;
    const std::string bad = CARDS + "/" + ItemCard(1)->id;
    // This has to follow the opening directly: StatesOver spends six frames, and the first read
    // must still find the card InDeck. The bad card is read after those same frames, when it
    // should have reached its own stamp.
    EXPECT_EQ(StatesOver(good, 6), (std::vector<std::string>{"InDeck", "Victory", "Stamp_Good"}));
    EXPECT_EQ(StateOf(AnimatorAt(bad)), "Stamp_Bad");
    kit.RunFor(0.5);
    struct Stamp {
        std::string card;
        bool good, bad;
    };
    for (const Stamp& s : {Stamp{good, true, false}, Stamp{bad, false, true}}) {
        EXPECT_EQ(Object(s.card).FindChild("Stamp/Good")->IsActiveSelf(), s.good) << s.card;
        EXPECT_EQ(Object(s.card).FindChild("Stamp/Bad")->IsActiveSelf(), s.bad) << s.card;
    }
    struct Marks {
        std::string card;
        std::vector<std::string> states;  // Localisation, Flag, Profil, Stopover
    };
    const Marks marks[] = {{good, {"Good", "Disabled", "Good", "Disabled"}},
                           {bad, {"Disabled", "Good", "Disabled", "Good"}}};
    const std::vector<std::string> names = {"Localisation", "Flag", "Profil", "Stopover"};
    for (const Marks& m : marks) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(StateOf(*Object(m.card).FindChild("Feedback/" + names[i])->GetComponent<eng::Animator>()),
                      m.states[i])
                << m.card << " " << names[i];
        }
    }

    // The turn has no quiz, so its pages are the cards (0) and the combo (1), and one Next reaches
    // the combo.
    ASSERT_TRUE(ui.Tap(BUTTONS + "Next_Button"));
    ASSERT_TRUE(UntilPagingReturns());
    kit.RunFor(0.3);
    for (std::size_t i : {0u, 5u}) {
        const std::string card = COMBOS + "/" + ItemCard(i)->id;
        EXPECT_EQ(StateOf(AnimatorAt(card)), "Victory") << card;
        EXPECT_FALSE(Object(card).FindChild("Stamp/Good")->IsActiveSelf());
        EXPECT_FALSE(Object(card).FindChild("Stamp/Bad")->IsActiveSelf());
    }
    // The combo card that was also played carries that play's marks; the other keeps its template look.
    EXPECT_EQ(StateOf(*Object(COMBOS + "/" + ItemCard(0)->id + "/Feedback/Localisation").GetComponent<eng::Animator>()),
              "Good");
    EXPECT_EQ(StateOf(*Object(COMBOS + "/" + ItemCard(5)->id + "/Feedback/Localisation").GetComponent<eng::Animator>()),
              "Idle");
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

// The quiz page: every good answer is marked good (two here), the others bad,
// and only the player's answer loses its veil; a quiz without a solution
// marks nothing.
TEST_F(DetailPagesTest, TheQuizPageMarksEveryGoodAnswerAndThePlayersChoice) {
    // Each list has one entry per answer, A1 to A4. The player's A2 is at index 1, the one place
    // where veiled is false in the first case; without a solution even that answer keeps its veil.
    struct Case {
        std::vector<std::string> good;
        std::vector<bool> marksGood, marksBad, icon, veiled;
    };
    const Case cases[] = {
        {{"A1", "A3"},
         {true, false, true, false},
         {false, true, false, true},
         {true, true, true, true},
         {true, false, true, true}},
        {{},
         {false, false, false, false},
         {false, false, false, false},
         {false, false, false, false},
         {true, true, true, true}},
    };
    for (const Case& c : cases) {
        DetailledTurn turn;
        turn.qte->push_back(Quiz({"A1", "A2", "A3", "A4"}, c.good, "A2"));
        Open(turn);
        const std::string choices = QTE + "/Choices_Container";
        // On the second pass this also shows that the first quiz's choices were replaced:
        // leftovers would make eight.
        ASSERT_EQ(LiveChildren(choices).size(), 4u);
        EXPECT_EQ(Object(QTE + "/Question/Text").GetComponent<eng::Text>()->text, "Where does the tram stop?");
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE("answer " + std::to_string(i + 1) + " of a quiz with " + std::to_string(c.good.size()) +
                         " good answers");
            // Choice objects count from 1 while i counts from 0, so i = 1 reads
            // QTE_Choice_Victory2, the player's answer.
            eng::SceneObject& answer = Object(choices + "/QTE_Choice_Victory" + std::to_string(i + 1));
            EXPECT_EQ(answer.FindChild<eng::Text>("Text")->text, "Answer A" + std::to_string(i + 1));
            EXPECT_EQ(answer.FindChild("Good")->IsActiveSelf(), c.marksGood[i]);
            EXPECT_EQ(answer.FindChild("Bad")->IsActiveSelf(), c.marksBad[i]);
            EXPECT_EQ(answer.FindChild("Icon")->IsActiveSelf(), c.icon[i]);
            // The object named Selected is the veil: it is active on the answers the player did
            // not choose and inactive on the chosen one.
            EXPECT_EQ(answer.FindChild("Selected")->IsActiveSelf(), c.veiled[i]);
        }
    }
}

// The header: the TURN text with the turn, and the pictogram of the number of
// turns played, whose animator is told the turn.
TEST_F(DetailPagesTest, TheHeaderShowsTheTurnAndThePictogramOfTheTurnCount) {
    // Turn 2 of 3: the total picks the pictogram, Picto_x3, while the turn itself goes into the
    // text and the animator state, Turn_2.
    Open(Turn(false, {0}, 0), {}, 2, 3);
    EXPECT_EQ(Object(POPUP + "/Popup/Header/Text").GetComponent<eng::Text>()->text, "TURN 2");
    const std::string pictos = POPUP + "/Popup/Header/Turn_Picto";
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(Object(pictos + "/Picto_x" + std::to_string(n)).IsActiveSelf(), n == 3) << n;
    }
    EXPECT_EQ(StateOf(AnimatorAt(pictos)), "Turn_2");
    EXPECT_EQ(Object(POPUP + "/Popup/Profil/Title").GetComponent<eng::Text>()->text, "A family by the sea");
    EXPECT_EQ(Object(POPUP + "/Popup/Profil/Text").GetComponent<eng::Text>()->text, "Anna and Tom want a quiet week.");

    // The pictograms stop at 10. A total of 11 is reported once and leaves all ten off, including
    // the Picto_x3 lit just before.
    Open(Turn(false, {0}, 0), {}, 1, 11);
    EXPECT_EQ(ErrorsContaining("SetVisualNumberOfTurns - Number of turn max 11 doesn't exist in turnGOBynumberMaxTurn"),
              1);
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(Object(pictos + "/Picto_x" + std::to_string(n)).IsActiveSelf()) << n;
}

// Binding keeps one pictogram per turn count and reports a second one.
TEST_F(DetailPagesTest, BindingReportsASecondPictogramOfOneTurnCount) {
    eng::SceneObject& pictos = Object(POPUP + "/Popup/Header/Turn_Picto");
    // "x03" reads as 3, which Picto_x3 already holds, so the newcomer is refused. "xA" gives no
    // number and adds no entry.
    pictos.CreateChild("Picto_x03");
    pictos.CreateChild("Picto_xA");
    view->Bind(*Snapshot(*root));
    EXPECT_EQ(ErrorsContaining("Bind - Picto_x03 already exist"), 1);
    // Ten entries with 1 as the lowest key and 10 as the highest leave no gap. The count is
    // checked before the lookup of 3 below, because operator[] would quietly add a missing key.
    ASSERT_EQ(view->turnGOBynumberMaxTurn.size(), 10u);
    EXPECT_EQ(view->turnGOBynumberMaxTurn.begin()->first, 1);
    EXPECT_EQ(view->turnGOBynumberMaxTurn.rbegin()->first, 10);
    EXPECT_EQ(view->turnGOBynumberMaxTurn[3]->Name(), "Picto_x3");
}

// Show and Hide, Win and Lost on the view's animator; Close, the overlay and
// Print answer the rules, Print after its click sound.
TEST_F(DetailPagesTest, TheCloseButtonTheOverlayAndPrintAnswerTheRules) {
    Open(Turn(false, {0}, 0));
    EXPECT_EQ(StateOf(AnimatorAt(POPUP)), "Shown");
    // Two layers work side by side: layer 0 holds Shown or Hidden, layer 1 Won or Lost. Changing
    // the result therefore does not touch the visibility.
    EXPECT_EQ(AnimatorAt(POPUP).GetCurrentAnimatorStateInfo(1).ShortName(), "Won");
    view->SetStateVictoryExpandedBilan(false);
    kit.Tick();
    EXPECT_EQ(AnimatorAt(POPUP).GetCurrentAnimatorStateInfo(1).ShortName(), "Lost");

    ASSERT_TRUE(ui.Tap(BUTTONS + "Close_Button"));
    ui.TapAt({30.0f, 540.0f});  // the overlay, beside the panel
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(sounds.empty()) << "the rules play the closing click";
    ASSERT_TRUE(ui.Tap(BUTTONS + "Print_Button"));
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(sounds, (std::vector<Sounds>{Sounds::clic}));

    // Once the popup is hidden the same three taps must change nothing. What Tap returns is not
    // checked, as only the counters matter here.
    view->SetVisibilityExpandedBilanPopup(false);
    kit.RunFor(0.5);
    EXPECT_EQ(StateOf(AnimatorAt(POPUP)), "Hidden");
    ui.Tap(BUTTONS + "Close_Button");
    ui.TapAt({30.0f, 540.0f});
    ui.Tap(BUTTONS + "Print_Button");
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(prints, 1);
}

// Each opening rebuilds the pages from the turn given and starts on the first.
TEST_F(DetailPagesTest, EachOpeningRebuildsThePagesOfTheTurnGiven) {
    // Three pages are left behind, with the second one showing, so a leftover index, combo or quiz
    // page would be visible after the next opening.
    Open(Turn(true, {0, 1, 2}, 1), Pairs(1));
    ui.Tap(BUTTONS + "Next_Button");
    ASSERT_TRUE(UntilPagingReturns());
    Open(Turn(false, {3}, 0));
    EXPECT_EQ(view->currentPageIndex, 0);
    // Despite its name this is not the last index: with one page, at index 0, it is 1.
    EXPECT_EQ(view->maxPageIndex, 1);
    EXPECT_TRUE(view->comboInfoArray.empty());
    EXPECT_EQ(LiveChildren(CARDS), (std::vector<std::string>{ItemCard(3)->id}));
    EXPECT_EQ(LiveChildren(INDICATORS), (std::vector<std::string>{"0"}));
    EXPECT_EQ(IndicatorsOn(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(ShownPage(), "PlayedCards_Container");
    EXPECT_EQ(StateOf(AnimatorAt(QTE)), "Hidden");
    EXPECT_EQ(StateOf(AnimatorAt(COMBOS)), "Hidden");
}

// A combo whose second card is unknown shows its first card alone.
TEST_F(DetailPagesTest, AComboWithoutItsSecondCardShowsTheFirstAlone) {
    DetailledTurn turn;
    turn.combos->push_back(ComboOf("Combo0"));
    // The missing card is passed as a null pointer; the page must leave it out without logging an
    // animator error for it.
    view->InitExpandedView("Mission4", 1, {}, {}, 3, turn, {}, {{-1, ItemCard(4), nullptr}});
    kit.RunFor(0.5);
    EXPECT_EQ(LiveChildren(COMBOS), (std::vector<std::string>{"Background", ItemCard(4)->id}));
    EXPECT_EQ(ErrorsContaining("cardAnimator is null"), 0);
}

// Page containers without their state behaviours still page: each
// continuation then runs at once, and the miss is reported.
TEST_F(DetailPagesTest, PagesWithoutTheirStateBehavioursStillPage) {
    eng::SceneObject& bareQuiz = eng::CreateObject("BareQuiz");
    eng::SceneObject& bareCards = eng::CreateObject("BareCards");
    // The bare animators replace the view's own before Open, so the opening as well as the paging
    // runs on them.
    view->pageQTE = &AnimatorOn(bareQuiz, "Animations/ShowHide");
    view->pageCard = &AnimatorOn(bareCards, "Animations/ShowHide");
    Open(Turn(true, {0}, 0));
    sounds.clear();
    ASSERT_TRUE(ui.Tap(BUTTONS + "Next_Button"));
    // No frames are run between the tap and this check: with no state behaviour to wait for, the
    // buttons are back and the index has moved already.
    EXPECT_TRUE(view->nextButton->IsInteractable());
    EXPECT_EQ(view->currentPageIndex, 1);
    EXPECT_EQ(ErrorsContaining("NextPageStateMachine is missing on animator BareQuiz"), 1);
    EXPECT_EQ(ErrorsContaining("FeedbackEndStateMachine is missing on animator BareCards"), 1);
    ASSERT_TRUE(ui.Tap(BUTTONS + "Previous_Button"));
    EXPECT_EQ(view->currentPageIndex, 0);
    EXPECT_EQ(ErrorsContaining("comboInfoArray is empty !"), 1);
    EXPECT_EQ(ErrorsContaining("BackPageStateMachine is missing on animator BareCards"), 1);
    EXPECT_TRUE(view->previousButton->IsInteractable());
    EXPECT_EQ(sounds.size(), 2u);
}

}  // namespace

namespace {

// Opening another turn while a page still slides: the slide's continuations
// belong to the old pages and neither page nor give the buttons back.
TEST_F(DetailPagesTest, OpeningATurnDuringAPageChangeKeepsThatTurnsButtons) {
    Open(Turn(true, {0, 1}, 0));
    ASSERT_TRUE(ui.Tap(BUTTONS + "Next_Button"));
    Open(Turn(false, {2}, 0));
    // A second is ample for the old slide to end. Had its continuation still counted, it would
    // have enabled the buttons, which must stay off for the single page of the new turn.
    kit.RunFor(1.0);
    EXPECT_FALSE(view->nextButton->IsInteractable());
    EXPECT_FALSE(view->previousButton->IsInteractable());
    EXPECT_EQ(view->currentPageIndex, 0);
    EXPECT_EQ(ShownPage(), "PlayedCards_Container");
    EXPECT_EQ(LiveChildren(CARDS), (std::vector<std::string>{ItemCard(2)->id}));
}

}  // namespace

namespace {

// With more than ten pages an indicator answers for its own page only: page 1
// never lights or dims the indicator of page 10.
TEST_F(DetailPagesTest, IndicatorsOfElevenPagesAnswerForTheirOwnPageOnly) {
    // Quiz, cards and nine combos make 11 pages, with indexes 0 to 10.
    DetailledTurn turn = Turn(true, {0}, 9);
    // All nine combos share one pair, since only the page numbers matter; Pairs(9) would need
    // sample cards up to index 27.
    Open(turn, std::vector(9, std::make_pair(ItemCard(10), ItemCard(11))));
    ASSERT_EQ(LiveChildren(INDICATORS).size(), 11u);
    // Page 1 is the telling one, because its name "1" is also the start of "10": matching by
    // prefix would light both indicators.
    Page("Next_Button");
    EXPECT_EQ(IndicatorsOn(), (std::vector<std::string>{"1"}));
    Page("Previous_Button");
    // The first Previous goes from 1 to 0, the second wraps from 0 to the last page, 10.
    Page("Previous_Button");
    EXPECT_EQ(view->currentPageIndex, 10);
    EXPECT_EQ(IndicatorsOn(), (std::vector<std::string>{"10"}));
}

}  // namespace
