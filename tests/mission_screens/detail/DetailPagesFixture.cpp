/*
 * Prepares the expanded mission results popup for tests, with the card and map data read from the
 * game's content and the mobile scene loaded. SetUp fills the data manager and binds the view. The
 * builders then make cards, quizzes and combos, which Open hands to the view before showing it.
 * The remaining helpers read back the page shown, the live children and the errors logged.
 */
#include "tests/mission_screens/detail/DetailPagesFixture.h"

#include "data/managers/DataManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "mission_views/CardFactory.h"
#include "tests/kit/DataTestKit.h"

namespace detail_pages_test {

using jyr::managers::DetailledCard;
using jyr::managers::DetailledTurn;
using jyr::views::CardFactory;
using jyr::views::LocString;

void DetailPagesFixture::SetUp() {
    // The colour table is static and outlives a test, so it is reset here and again in TearDown.
    CardFactory::ResetColorTable();
    CreateMainRoot();
    registry = jyr::managers::GlobalManager::Instance();
    // A failed ASSERT leaves SetUp at once; the test body is then skipped, but TearDown still
    // runs.
    ASSERT_NE(registry, nullptr);
    const std::filesystem::path game = datatest::SourceDir() / "content" / "Game";
    ASSERT_TRUE(registry->dataManager->SetData_Cards(datatest::ReadFileBytes(game / "Cards.xml")));
    ASSERT_TRUE(
        registry->dataManager->SetData_LocCards(datatest::ReadFileBytes(game / "English" / "Cards_English.xml")));
    ASSERT_TRUE(registry->dataManager->SetData_Map(datatest::ReadFileBytes(game / "Map.xml")));
    ASSERT_TRUE(registry->dataManager->SetData_LocMap(datatest::ReadFileBytes(game / "English" / "Map_English.xml")));
    eng::Screen::SetResolution(1920, 1080);
    eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
    root = &LoadScene("UIScene_Mobile");
    view = &eng::CreateObject("Views").AddComponent<jyr::views::MissionBilanExpandedView>();
    // The view is bound to a snapshot of the loaded scene, so LoadScene has to come first.
    view->Bind(*Snapshot(*root));
    view->InitLocalisation(nullptr, LocString{"Characteristics", "FRONT"}, LocString{"More information", "BACK"},
                           LocString{"TURN", "TURN"});
    // Sounds are noted in the order they are asked for instead of being played; the second
    // argument is ignored.
    view->PlayFX = [this](jyr::managers::Sounds sound, bool) { sounds.push_back(sound); };
    view->OnClickOnClose.Add(eng::HandlerKey::Explicit(this, 1), [this] { ++closes; }).Release();
    view->OnClickOnPrint.Add(eng::HandlerKey::Explicit(this, 2), [this] { ++prints; }).Release();
    // The start-up's fade has gone by the time the results show.
    Object("Canvas/UI/Fading").SetActive(false);
    // A mission hides the map's upper buttons, which would cover the popup's corner.
    Object("Canvas/UI/UpperRigth_Buttons").SetActive(false);
    // The log is cleared last, so that log errors from the start-up do not turn up in Errors().
    kit.Tick();
    kit.Log().Clear();
}

void DetailPagesFixture::TearDown() {
    CardFactory::ResetColorTable();
    ShellFixture::TearDown();
    // The managers go last, after the base class has done its own teardown.
    jyr::managers::GlobalManager::Reset();
}

std::shared_ptr<jyr::model::Card> DetailPagesFixture::ItemCard(std::size_t i) const {
    const auto& cards = *registry->dataManager->GetCards()->itemCards;
    // EXPECT_LT reports a bad index but does not stop, as ASSERT cannot be used in a function that
    // returns a value; at() then throws instead of reading past the end.
    EXPECT_LT(i, cards.size());
    return cards.at(i);
}

std::shared_ptr<DetailledCard> DetailPagesFixture::Played(std::shared_ptr<jyr::model::Card> card, bool selected,
                                                          std::vector<bool> criteria) {
    // Exactly four flags are needed below: missing ones become false and extra ones are dropped,
    // so {true} gives true, false, false, false.
    criteria.resize(4, false);
    return std::make_shared<DetailledCard>(std::move(card), selected, criteria[0], criteria[1], criteria[2],
                                           criteria[3]);
}

std::shared_ptr<jyr::model::Qte> DetailPagesFixture::Quiz(std::vector<std::string> answers,
                                                          std::vector<std::string> good,
                                                          const std::string& playerAnswer) {
    auto quiz = std::make_shared<jyr::model::Qte>();
    quiz->id = "Qte1";
    // The model holds its lists by pointer, so each must be created before the ids are moved into
    // it.
    quiz->listAnswersIds = jyr::model::NewList<std::string>();
    *quiz->listAnswersIds = std::move(answers);
    quiz->listGoodAnswersIds = jyr::model::NewList<std::string>();
    *quiz->listGoodAnswersIds = std::move(good);
    quiz->playerAnswer = playerAnswer;
    return quiz;
}

jyr::managers::QTELocalization DetailPagesFixture::QuizTexts(const jyr::model::Qte& quiz) {
    jyr::managers::QTELocalization texts;
    texts.QTEQuestion = LocString{"Where does the tram stop?", "Q"};
    // Texts and ids are filled in the same pass, so both lists share their indexes. An id "A" gets
    // the text "Answer A".
    for (const std::string& id : *quiz.listAnswersIds) {
        texts.QTEAnswers.push_back(LocString{"Answer " + id, id});
        texts.QTEAnswersId.push_back(id);
    }
    return texts;
}

std::shared_ptr<jyr::model::Combo> DetailPagesFixture::ComboOf(const std::string& id) {
    auto combo = std::make_shared<jyr::model::Combo>();
    combo->id = id;
    return combo;
}

void DetailPagesFixture::Open(
    const DetailledTurn& turn,
    const std::vector<std::pair<std::shared_ptr<jyr::model::Card>, std::shared_ptr<jyr::model::Card>>>& combos,
    int turnID, int totalTurn) {
    jyr::managers::QTELocalization texts;
    // Only the first quiz of the turn gets texts; without a quiz they stay empty.
    if (turn.qte && !turn.qte->empty()) texts = QuizTexts(*turn.qte->front());
    std::vector<jyr::managers::comboInfo> infos;
    for (const auto& [first, second] : combos) infos.push_back({-1, first, second});
    view->InitExpandedView("Mission4", turnID, LocString{"A family by the sea", "T"},
                           LocString{"Anna and Tom want a quiet week.", "D"}, totalTurn, turn, texts, infos);
    // The popup is filled before it is made visible, and 0.6 s then pass before the caller looks
    // at it.
    view->SetVisibilityExpandedBilanPopup(true);
    view->SetStateVictoryExpandedBilan(true);
    kit.RunFor(0.6);
}

bool DetailPagesFixture::UntilPagingReturns() {
    // Gives up after 120 updates and returns false, so callers should check the result.
    return kit.UpdateUntil(120, [&] { return view->nextButton->IsInteractable(); });
}

std::string DetailPagesFixture::ShownPage() {
    std::string shown;
    for (const std::string& path : {QTE, CARDS, COMBOS}) {
        // Names are joined without a separator, so comparing with one page's name also proves that
        // the other two are not shown. The result is empty when none is.
        if (StateOf(AnimatorAt(path)) == "Shown") shown += Object(path).Name();
    }
    return shown;
}

std::vector<std::string> DetailPagesFixture::LiveChildren(const std::string& path) {
    std::vector<std::string> names;
    eng::SceneObject& parent = Object(path);
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        // A destroyed object can remain among the children until its removal, so those waiting for
        // it are left out.
        if (!parent.GetChild(i)->IsDestroyPending()) names.push_back(parent.GetChild(i)->Name());
    }
    return names;
}

std::vector<std::string> DetailPagesFixture::Errors() {
    std::vector<std::string> errors = kit.Log().Texts(jyr::utils::LogCategory::ERROR);
    // Console errors are appended after all the log errors, so the list is not in order of time.
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) errors.push_back(line);
    return errors;
}

int DetailPagesFixture::ErrorsContaining(const std::string& text) {
    int count = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const std::string& line : Errors()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace detail_pages_test
