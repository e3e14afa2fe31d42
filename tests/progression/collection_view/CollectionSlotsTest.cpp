/*
 * Checks what a slot shows and what a tap on it does, for items, bonus cards, combos, quizzes and
 * videos. A test puts sample entries in the catalogue lists, some of them copies edited on the
 * spot, writes any needed state into the player profile, then opens the mode and reads the slots.
 * That order matters, because a slot takes its state from the profile when the page is drawn.
 * Slots follow the list order, so slot i is compared with entry i. Taps are made by invoking the
 * button's onClick, and their effect is read from the fixture's recorded lists or from the quiz
 * viewer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/progression/collection_view/CollectionViewFixture.h"

namespace collectionviewtest {
namespace {

using jyr::managers::SavedDataType;

// Needs a slot that has a "Locked" child. If no text lies below it, the marker "<no text>" comes
// back and makes a name comparison fail with a readable message.
std::string LockedName(eng::SceneObject& slot) {
    eng::Text* text = slot.FindChild("Locked")->GetComponentInChildren<eng::Text>(true);
    return text != nullptr ? text->text : "<no text>";
}

// The marker keeps a missing text apart from a text that is there but empty.
std::string TextOf(eng::SceneObject& slot, const std::string& path) {
    eng::Text* text = slot.FindChild<eng::Text>(path);
    return text != nullptr ? text->text : "<no text>";
}

// An obtained card shows itself and opens in the zoomed view; one not
// obtained, or one the profile does not list, is "Locked": its name, no card,
// and a tap does nothing.
TEST_F(CollectionViewTest, ALockedItemSlotIsNamedWithoutCardOrClick) {
    items = SampleItems(2);
    // The card is copied before its id changes, because items[0] is a shared pointer and editing
    // through it would rename the first entry too.
    auto unlisted = std::make_shared<jyr::model::ItemCard>(*items[0]);
    unlisted->id = "Card_NotInTheProfile";
    items.push_back(unlisted);
    ASSERT_EQ(profile().GetCollectionItemSavedState(unlisted->id, SavedDataType::Item), -1);
    // Only entry 1 is obtained, so slots 0 and 2 are locked for different reasons: the first is
    // listed but not obtained, the last is not listed at all.
    ObtainItems({1});
    Open(CollectionMode::Items);

    const std::vector<eng::SceneObject*> slots = Slots();
    ASSERT_EQ(slots.size(), 3u);
    for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(items[i]->id);
        EXPECT_EQ(slots[i]->Name(), "Locked");
        EXPECT_EQ(LockedName(*slots[i]), ItemName(items[i]->id));
        EXPECT_TRUE(CardsIn(*slots[i], "Card_Container").empty());
        EXPECT_FALSE(SlotButton(*slots[i])->GetInteractable());
        // Invoking the event by hand checks what is bound to the slot, and not just that the
        // button is disabled.
        SlotButton(*slots[i])->onClick.Invoke();
    }
    EXPECT_TRUE(openedCards.empty());

    eng::SceneObject& obtained = *slots[1];
    EXPECT_EQ(obtained.Name(), items[1]->id);
    const std::vector<eng::SceneObject*> cards = CardsIn(obtained, "Card_Container");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->Name(), items[1]->id);
    EXPECT_TRUE(SlotButton(obtained)->GetInteractable());
    EXPECT_TRUE(cards[0]->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("InCollection"));
    SlotButton(obtained)->onClick.Invoke();
    EXPECT_EQ(openedCards, std::vector<std::string>{items[1]->id});
    // The index is the place in the whole list, locked entries included: the only obtained card is
    // at 1, not at 0.
    EXPECT_EQ(view->currentElementIndex, 1);
}

// One row: the mode and the saved count go in, the badge and the lock are expected. A count of 0
// differs from -1: with 0 the card is still shown, with -1 the slot is locked.
struct BonusCase {
    bool gameMode;
    int copies;  // -1: never obtained
    bool badgeShown;
    std::string badge;
    bool locked;
};

// The badge counts the copies in play mode, 0 included; discovery shows no
// badge; a bonus card never obtained is locked and named by the bonus name.
TEST_F(CollectionViewTest, ABonusSlotCountsItsCopiesInPlayModeOnly) {
    const std::vector<BonusCase> cases = {
        {true, 0, true, "0", false},  {true, 3, true, "3", false},    {false, 3, false, "", false},
        {false, 0, false, "", false}, {true, -1, false, "", true},
    };
    bonus = SampleBonus(1);
    ASSERT_EQ(bonus.size(), 1u);
    const std::string id = bonus[0]->id;
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameMode) + " " + std::to_string(c.copies));
        // Every row sets its mode, since the mode of the row before would otherwise stay in force.
        if (c.gameMode) {
            registry->backendManager->SetGameInGameMode();
        } else {
            registry->backendManager->SetGameInDiscoveryMode();
        }
        // A fresh profile has never obtained the card; the first gain starts the count.
        profile().CreateProfilPlayer(nullptr, false);
        // The count is built in up to two steps: for 3 copies the first call saves 1 and the
        // second adds 2, for 0 only the first runs and saves 0, and for -1 neither runs.
        if (c.copies >= 0) profile().UpdateSavedBonusCard(id, c.copies > 0 ? 1 : 0);
        if (c.copies > 1) profile().UpdateSavedBonusCard(id, c.copies - 1);
        ASSERT_EQ(profile().GetCollectionItemSavedState(id, SavedDataType::Bonus), c.copies);
        Open(CollectionMode::Bonus);
        ASSERT_EQ(Slots().size(), 1u);
        // The slot is fetched again in each row, because Open has redrawn the page since the last
        // one.
        eng::SceneObject& slot = *Slots()[0];
        eng::SceneObject* badge = slot.FindChild("Pastille");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->IsActiveSelf(), c.badgeShown);
        if (c.badgeShown) EXPECT_EQ(TextOf(*badge, "Value"), c.badge);
        EXPECT_EQ(slot.Name(), c.locked ? "Locked" : id);
        EXPECT_EQ(CardsIn(slot, "Card_Container").size(), c.locked ? 0u : 1u);
        if (c.locked) {
            EXPECT_EQ(LockedName(slot), BonusName(id));
            // The equality above would also hold if both lookups gave "ERROR", so that text is
            // ruled out separately.
            EXPECT_NE(LockedName(slot), "ERROR");
        }
    }
}

// An obtained combo shows both its cards and their names joined by " / ";
// one not obtained (or not listed) shows no card and an empty text; one that
// lists a single card shows that card without failing.
TEST_F(CollectionViewTest, AComboSlotShowsItsTwoCardsAndTheirNames) {
    const std::vector<ComboPtr> sample = SampleCombos(3);
    ASSERT_EQ(sample.size(), 3u);
    ASSERT_GE(sample[0]->cardsIds->size(), 2u);
    auto single = std::make_shared<jyr::model::Combo>(*sample[1]);
    // A new list replaces the copied one before anything is added, so that the cards of sample[1]
    // stay as they are.
    single->cardsIds = jyr::model::NewList<std::string>();
    single->cardsIds->push_back((*sample[1]->cardsIds)[0]);
    auto unlisted = std::make_shared<jyr::model::Combo>(*sample[0]);
    unlisted->id = "Combo_NotInTheProfile";
    // The order fixes the slots: 0 is obtained with both cards, 1 is obtained with a single card,
    // 2 is not listed and 3 is listed but not obtained. The single-card copy keeps the id of
    // sample[1], so obtaining that id below unlocks it.
    combos = {sample[0], single, unlisted, sample[2]};
    profile().UpdateSavedCombosObtain(sample[0]->id);
    profile().UpdateSavedCombosObtain(sample[1]->id);
    Open(CollectionMode::Combos);

    const std::vector<eng::SceneObject*> slots = Slots();
    ASSERT_EQ(slots.size(), 4u);
    const std::string first = (*sample[0]->cardsIds)[0];
    const std::string second = (*sample[0]->cardsIds)[1];
    eng::SceneObject& obtained = *slots[0];
    EXPECT_EQ(obtained.Name(), sample[0]->id);
    ASSERT_EQ(CardsIn(obtained, "Card_Container1").size(), 1u);
    ASSERT_EQ(CardsIn(obtained, "Card_Container2").size(), 1u);
    EXPECT_EQ(CardsIn(obtained, "Card_Container1")[0]->Name(), first);
    EXPECT_EQ(CardsIn(obtained, "Card_Container2")[0]->Name(), second);
    // The names are found by position, as child 3 of the slot, so a change in the order of the
    // slot's children breaks these checks.
    eng::Text* names = obtained.GetChild(3)->GetComponent<eng::Text>();
    EXPECT_EQ(names->text, ItemName(first) + " / " + ItemName(second));
    EXPECT_TRUE(SlotButton(obtained)->GetInteractable());
    SlotButton(obtained)->onClick.Invoke();
    EXPECT_TRUE(openedCards.empty()) << "a combo opens nothing";

    EXPECT_EQ(slots[1]->Name(), sample[1]->id);
    EXPECT_EQ(CardsIn(*slots[1], "Card_Container1").size(), 1u);
    EXPECT_TRUE(CardsIn(*slots[1], "Card_Container2").empty());
    // With one card the name stands alone, without the " / " separator.
    EXPECT_EQ(slots[1]->GetChild(3)->GetComponent<eng::Text>()->text, ItemName((*single->cardsIds)[0]));

    EXPECT_EQ(slots[2]->Name(), "Locked");
    EXPECT_TRUE(slots[2]->GetChild(3)->GetComponent<eng::Text>()->text.empty());
    EXPECT_TRUE(CardsIn(*slots[2], "Card_Container1").empty());

    eng::SceneObject& notObtained = *slots[3];
    EXPECT_EQ(notObtained.Name(), "Locked");
    EXPECT_TRUE(CardsIn(notObtained, "Card_Container1").empty());
    EXPECT_TRUE(CardsIn(notObtained, "Card_Container2").empty());
    EXPECT_TRUE(notObtained.GetChild(3)->GetComponent<eng::Text>()->text.empty());
    EXPECT_FALSE(SlotButton(notObtained)->GetInteractable());
}

// A quiz answered right opens its viewer; a wrong answer or a quiz never met
// is locked but still named; the badge never shows.
TEST_F(CollectionViewTest, AWronglyAnsweredQuizIsLockedButNamed) {
    qtes = SampleQtes(3);
    ASSERT_EQ(qtes.size(), 3u);
    profile().UpdateQte(qtes[0]->id, true);
    profile().UpdateQte(qtes[1]->id, false);
    // A wrong answer is saved as 0 and a quiz never met as -1, and both lock the slot. This
    // differs from bonus cards, where 0 still shows the card.
    ASSERT_EQ(profile().GetCollectionItemSavedState(qtes[1]->id, SavedDataType::QTE), 0);
    ASSERT_EQ(profile().GetCollectionItemSavedState(qtes[2]->id, SavedDataType::QTE), -1);
    Open(CollectionMode::QTE);

    const std::vector<eng::SceneObject*> slots = Slots();
    ASSERT_EQ(slots.size(), 3u);
    const std::vector<std::string> names = {qtes[0]->id, "Locked", "Locked"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(qtes[i]->id);
        EXPECT_EQ(slots[i]->Name(), names[i]);
        EXPECT_EQ(TextOf(*slots[i], "Text"), view->GetQteLoc(qtes[i]).QTEName.content);
        // Rules out that the comparison above passed on two empty texts.
        EXPECT_FALSE(TextOf(*slots[i], "Text").empty());
        EXPECT_EQ(SlotButton(*slots[i])->GetInteractable(), i == 0);
        EXPECT_FALSE(slots[i]->FindChild("Pastille")->IsActiveSelf());
    }
}

// The viewer marks the good answer and every other one bad; a quiz with no
// good answer shows its answers with neither mark.
TEST_F(CollectionViewTest, TheQuizViewerMarksTheGoodAnswer) {
    const QtePtr sample = SampleQtes(1).at(0);
    // The copy keeps the id, so one saved answer unlocks both slots and both quizzes have the same
    // texts; just the list of good answers differs.
    auto noGoodAnswer = std::make_shared<jyr::model::Qte>(*sample);
    noGoodAnswer->listGoodAnswersIds = jyr::model::NewList<std::string>();
    qtes = {sample, noGoodAnswer};
    profile().UpdateQte(sample->id, true);
    Open(CollectionMode::QTE);
    ASSERT_EQ(SlotNames(), (std::vector<std::string>{sample->id, sample->id}));

    // Rows waiting to be destroyed are left out, so the answers of a quiz shown earlier are not
    // counted with those of the current one.
    const auto rows = [&] {
        std::vector<eng::SceneObject*> shown;
        for (eng::SceneObject* row : view->qteAnswerContainer->GetChildren()) {
            if (!row->IsDestroyPending()) shown.push_back(row);
        }
        return shown;
    };
    SlotButton(*Slots()[0])->onClick.Invoke();
    Settle();
    EXPECT_TRUE(view->qteViewer->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    EXPECT_EQ(view->qteQuestion->text, view->GetQteLoc(sample).QTEQuestion.content);
    std::vector<eng::SceneObject*> answers = rows();
    ASSERT_EQ(answers.size(), sample->listAnswersIds->size());
    const jyr::managers::QTELocalization texts = view->GetQteLoc(sample);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The answer ids and the answer texts run in parallel, in the order of the rows, so row i
        // is good when its id is the first in the good answers list.
        const bool good = texts.QTEAnswersId[i] == sample->listGoodAnswersIds->front();
        EXPECT_EQ(answers[i]->FindChild("Good")->IsActiveSelf(), good) << i;
        EXPECT_EQ(answers[i]->FindChild("Bad")->IsActiveSelf(), !good) << i;
        EXPECT_FALSE(answers[i]->FindChild("Icon")->IsActiveSelf());
        EXPECT_EQ(answers[i]->FindChild<eng::Text>("Text")->text, texts.QTEAnswers[i].content);
    }

    view->qteCloseButton->onClick.Invoke();
    Settle();
    EXPECT_FALSE(view->qteViewer->GetCurrentAnimatorStateInfo(0).IsName("Shown"));

    SlotButton(*Slots()[1])->onClick.Invoke();
    Settle();
    // The rows are collected again, because the earlier pointers belong to the first quiz.
    answers = rows();
    ASSERT_EQ(answers.size(), sample->listAnswersIds->size());
    for (eng::SceneObject* row : answers) {
        EXPECT_FALSE(row->FindChild("Good")->IsActiveSelf());
        EXPECT_FALSE(row->FindChild("Bad")->IsActiveSelf());
    }
    // A quiz without a good answer still opens, and the gap is reported in the error log.
    EXPECT_TRUE(Logged("has no good answer"));
}

// A video never watched wears its badge until a redraw after its first
// viewing; a tap asks for it to be played; a video without a miniature keeps
// the template's picture and says so.
TEST_F(CollectionViewTest, TheVideoBadgeGoesAfterOneViewing) {
    videos = SampleVideos(2);
    ASSERT_EQ(videos.size(), 2u);
    // The copy differs from videos[1] in its id alone, and that id is the one the log line must
    // name.
    auto noMiniature = std::make_shared<jyr::model::MediaVideo>(*videos[1]);
    noMiniature->id = "Video_WithoutMiniature";
    videos.push_back(noMiniature);
    Open(CollectionMode::Videos);
    std::vector<eng::SceneObject*> slots = Slots();
    ASSERT_EQ(slots.size(), 3u);
    // Nothing was saved for these videos, yet the slots carry their ids: a video that was never
    // watched gets a badge, not a lock.
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{videos[0]->id, videos[1]->id, noMiniature->id}));
    EXPECT_TRUE(slots[0]->FindChild("Pastille")->IsActiveSelf());
    EXPECT_FALSE(TextOf(*slots[0], "Text").empty());
    EXPECT_TRUE(Logged("There is no miniature for id Video_WithoutMiniature"));
    EXPECT_EQ(slots[2]->FindChild<eng::Image>("Image")->sprite, "Gui_Assets/Videos_Icons/Video_OldTown");

    SlotButton(*slots[0])->onClick.Invoke();
    EXPECT_EQ(playedVideos, std::vector<std::string>{videos[0]->id});
    // The play hook merely records the id, so the test saves the viewing itself.
    profile().UpdateSavedVideoSeen(videos[0]->id);
    EXPECT_TRUE(slots[0]->FindChild("Pastille")->IsActiveSelf()) << "the badge changes at the next redraw";

    view->Show();
    Settle();
    // Show has redrawn the page, so the slots are fetched again. Only the first loses its badge,
    // as the second video was not watched.
    slots = Slots();
    EXPECT_FALSE(slots[0]->FindChild("Pastille")->IsActiveSelf());
    EXPECT_TRUE(slots[1]->FindChild("Pastille")->IsActiveSelf());
}

}  // namespace
}  // namespace collectionviewtest
