/*
 * Prepares the scene, the card content and the factories that the card tests share. SetUp fills
 * the data manager held by the global registry and loads the scene; the factories are then built
 * from that scene and the localisation view on first request. Tests take sample cards from the
 * registry by id, pass them to a factory and read the result back by child path, colour or logged
 * warning. The registry and the colour table are global state, so both are reset around a test.
 */
#include "tests/mission_views/CardVisualsFixture.h"

#include <cmath>

#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/kit/DataTestKit.h"

namespace cardtest {

using jyr::managers::GlobalManager;
using jyr::model::LocMarevoConsts;
using jyr::views::BonusCardFactory;
using jyr::views::CardFactory;
using jyr::views::ItemCardFactory;

void CardVisualsTest::SetUp() {
    CardFactory::ResetColorTable();
    CreateMainRoot();
    registry = GlobalManager::Instance();
    // A fatal failure here keeps the test body from running, while TearDown still runs, so it has
    // to cope with a half-finished setup.
    ASSERT_NE(registry, nullptr);
    const std::filesystem::path game = datatest::SourceDir() / "content" / "Game";
    jyr::managers::DataManager& data = *registry->dataManager;
    ASSERT_TRUE(data.SetData_Cards(datatest::ReadFileBytes(game / "Cards.xml")));
    ASSERT_TRUE(data.SetData_LocCards(datatest::ReadFileBytes(game / "English" / "Cards_English.xml")));
    ASSERT_TRUE(data.SetData_Map(datatest::ReadFileBytes(game / "Map.xml")));
    ASSERT_TRUE(data.SetData_LocMap(datatest::ReadFileBytes(game / "English" / "Map_English.xml")));
    uiRoot = &LoadScene("UIScene_Mobile");
    localisationView = &eng::CreateObject("Views").AddComponent<jyr::views::LocalisationView>();
    // Drops what loading has logged, so a test that demands an empty log or no warnings sees only
    // the messages of its own calls.
    kit.Log().Clear();
}

void CardVisualsTest::TearDown() {
    // The factories were given uiRoot and localisationView as raw pointers, so they go before the
    // base class and the registry are torn down.
    itemFactory.reset();
    bonusFactory.reset();
    CardFactory::ResetColorTable();
    ShellFixture::TearDown();
    GlobalManager::Reset();
}

void CardVisualsTest::LoadTexts(const std::string& language) {
    const std::filesystem::path game = datatest::SourceDir() / "content" / "Game";
    jyr::managers::DataManager& data = *registry->dataManager;
    // ASSERT_TRUE returns from this helper only: after a failed load the calling test is marked
    // failed but goes on.
    ASSERT_TRUE(data.SetData_LocCards(datatest::ReadFileBytes(game / language / ("Cards_" + language + ".xml"))));
    ASSERT_TRUE(data.SetData_LocMap(datatest::ReadFileBytes(game / language / ("Map_" + language + ".xml"))));
}

ItemCardFactory& CardVisualsTest::ItemFactory() {
    // Built once per test, so later calls share one factory and its localisation setup. The first
    // call must come after SetUp, which sets the two pointers used here.
    if (!itemFactory) {
        itemFactory = std::make_unique<ItemCardFactory>(uiRoot);
        itemFactory->InitLocalisation(localisationView, {"Characteristics", "Loc_Card_0"},
                                      {"More information", "Loc_Card_1"});
    }
    return *itemFactory;
}

BonusCardFactory& CardVisualsTest::BonusFactory() {
    if (!bonusFactory) {
        bonusFactory = std::make_unique<BonusCardFactory>(uiRoot);
        bonusFactory->InitLocalisation(localisationView, {"Bonus", "Loc_Card_2"}, {"More information", "Loc_Card_1"});
    }
    return *bonusFactory;
}

// The copy is shallow: medias is a shared pointer, so a test that wants other tips assigns a new
// list instead of editing the registry's one. An unknown id records a failure and yields a default
// card, and the test continues.
jyr::model::ItemCard CardVisualsTest::Item(const std::string& id) const {
    for (const auto& card : *registry->dataManager->GetCards()->itemCards) {
        if (card->id == id) return *card;
    }
    ADD_FAILURE() << "no item card " << id;
    return {};
}

jyr::model::BonusCard CardVisualsTest::Bonus(const std::string& id) const {
    for (const auto& card : *registry->dataManager->GetCards()->bonusCards) {
        if (card->id == id) return *card;
    }
    ADD_FAILURE() << "no bonus card " << id;
    return {};
}

eng::SceneObject& CardVisualsTest::ColorsRoot(const std::string& name,
                                              const std::vector<std::pair<std::string, eng::Color>>& images) {
    eng::SceneObject& root = eng::CreateObject(name);
    eng::SceneObject& colors = root.CreateChild("Colors");
    for (const auto& [imageName, color] : images)
        colors.CreateChild(imageName).AddComponent<eng::Image>().color = color;
    return root;
}

eng::Text* CardVisualsTest::TextAt(eng::SceneObject& card, const std::string& path) {
    return card.RequireChild<eng::Text>(path);
}

eng::Image* CardVisualsTest::ImageAt(eng::SceneObject& card, const std::string& path) {
    return card.RequireChild<eng::Image>(path);
}

std::vector<std::string> CardVisualsTest::ActiveChildren(eng::SceneObject& parent) {
    std::vector<std::string> names;
    for (eng::SceneObject* child : parent.GetChildren()) {
        if (child->IsActiveSelf()) names.push_back(child->Name());
    }
    return names;
}

bool CardVisualsTest::Near(const eng::Color& a, const eng::Color& b) {
    // Half of one 8-bit step, about 0.00196. Channels of 128/255 and 129/255 differ by about
    // 0.0039 and so count as different, while rounding noise passes.
    const float tolerance = 0.5f / 255.0f;
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance &&
           std::fabs(a.a - b.a) < tolerance;
}

int CardVisualsTest::WarningsContaining(const std::string& fragment) const {
    int count = 0;
    for (const std::string& line :
         const_cast<CardVisualsTest*>(this)->kit.Log().Texts(jyr::utils::LogCategory::WARNING)) {
        // Counts log lines, not occurrences: a line that holds the fragment twice adds one.
        if (line.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace cardtest
