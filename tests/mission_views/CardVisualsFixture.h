#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Card.h"
#include "data/views/LocalisationView.h"
#include "engine/object/Color.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/ItemCardFactory.h"
#include "tests/kit/ShellFixture.h"

namespace cardtest {

// The shipped user-interface scene, the registry with the sample content's
// cards and map loaded (English), a localisation view and a fresh colour table.
class CardVisualsTest : public testing_support::ShellFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the card and map texts by those of another language of the sample content.
    void LoadTexts(const std::string& language);

    jyr::views::ItemCardFactory& ItemFactory();
    jyr::views::BonusCardFactory& BonusFactory();

    // Sample cards by id (a copy, so a test may change it).
    jyr::model::ItemCard Item(const std::string& id) const;
    jyr::model::BonusCard Bonus(const std::string& id) const;
    // The English text of the cards table.
    template <class E>
    std::string CardText(const std::string& id, E key) const {
        return registry->localisationManager->GetCardsLoc_Value(id, key).content;
    }

    // A root holding a "Colors" object with images of the given names and colours.
    eng::SceneObject& ColorsRoot(const std::string& name,
                                 const std::vector<std::pair<std::string, eng::Color>>& images);

    static eng::Text* TextAt(eng::SceneObject& card, const std::string& path);
    static eng::Image* ImageAt(eng::SceneObject& card, const std::string& path);
    // The names of the active direct children.
    static std::vector<std::string> ActiveChildren(eng::SceneObject& parent);
    static bool Near(const eng::Color& a, const eng::Color& b);
    int WarningsContaining(const std::string& fragment) const;

    jyr::managers::GlobalManager* registry = nullptr;
    eng::SceneObject* uiRoot = nullptr;
    jyr::views::LocalisationView* localisationView = nullptr;

private:
    std::unique_ptr<jyr::views::ItemCardFactory> itemFactory;
    std::unique_ptr<jyr::views::BonusCardFactory> bonusFactory;
};

}  // namespace cardtest
