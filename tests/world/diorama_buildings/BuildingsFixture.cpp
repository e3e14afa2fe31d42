/*
 * Gives the building tests a hills diorama and short ways to drive it. Build puts the templates
 * and the record's building list in place before it creates the diorama. SetState and State write
 * and read the player profile, while RunCardPass starts the manager's pass and waits for its end,
 * after which HasCard can look for the result.
 */
#include "tests/world/diorama_buildings/BuildingsFixture.h"

#include <memory>

#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "mission_views/ItemCardFactory.h"
#include "world/TurnOnAxis.h"

namespace buildingstest {

using jyr::managers::SavedDataType;

BuildingsTest::BuildingsTest() {
    dioramas->factory = std::make_shared<jyr::views::ItemCardFactory>(ui);
    dioramas->factory->InitLocalisation(dioramas->localisationView.Get(), {}, {});
}

BuiltDiorama BuildingsTest::Build(const std::vector<std::string>& listed, const std::vector<std::string>& slots,
                                  const FrontParts& parts) {
    WriteCardTemplates(kit, parts);
    SetRecordBuildings(HILLS, listed);
    std::vector<std::string> points;
    // Points of view are named after the slots: "ItemCard_Monastery" loses its nine-character
    // prefix and becomes "Pov_Monastery". An id shorter than the prefix makes substr throw.
    for (const std::string& id : slots) points.push_back("Pov_" + id.substr(std::string("ItemCard_").size()));
    BuiltDiorama built = BuildDiorama(*scenes, *dioramas, HILLS, slots, points);
    for (const std::string& id : slots) built.Building(id)->SetActive(false);
    return built;
}

void BuildingsTest::SetState(const std::string& id, int state) {
    jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
    // The steps add up: 1 makes both updates, 0 only the unlocking one, and a negative state
    // leaves the profile untouched.
    if (state >= 0) profile.UpdateSavedVisualElementUnlocked(id);
    if (state >= 1) profile.UpdateSavedVisualElementPopped(id);
}

int BuildingsTest::State(const std::string& id) const {
    return registry->playerProfilBackupManager->GetCollectionItemSavedState(id, SavedDataType::VisualElements);
}

bool BuildingsTest::HasCard(const BuiltDiorama& built, const std::string& id) const {
    eng::SceneObject* holder = built.Holder(id);
    return holder && holder->GetComponent<jyr::world::TurnOnAxis>() && built.Back(id);
}

void BuildingsTest::RunCardPass() {
    dioramas->ActiveAvailableBuild();
    // The manager clears canInstantiate when the pass is over, so the wait ends on that flag and
    // not on a fixed time.
    ASSERT_TRUE(RunUntil([&] { return !dioramas->canInstantiate; }));
}

}  // namespace buildingstest
