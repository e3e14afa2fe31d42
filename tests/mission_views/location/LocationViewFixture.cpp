/*
 * Builds location records for the tests and runs the registry's location view against the loaded
 * scene. SetUp has a fixed order: the base fixture, the scene, the view, Bind, then the listeners;
 * a failed assertion ends it at that step. The listeners turn events and sounds into short strings
 * in one shared journal, which Has and Count search. TearDown lets the base fixture finish before
 * it resets the views registry.
 */
#include "tests/mission_views/location/LocationViewFixture.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"

namespace locationtest {

std::shared_ptr<jyr::model::Location> MakeLocation(const std::string& id,
                                                   const std::vector<AccomodationValues>& accomodations,
                                                   const Strings& videos, const std::vector<Strings>& pickers) {
    auto location = std::make_shared<jyr::model::Location>();
    location->id = id;
    location->accomodations = std::make_shared<std::vector<std::shared_ptr<jyr::model::Accomodation>>>();
    for (const AccomodationValues& values : accomodations) {
        auto accomodation = std::make_shared<jyr::model::Accomodation>();
        accomodation->id = values.id;
        accomodation->cost = values.cost;
        // The effects are copied into a vector of their own, so the record shares nothing with the
        // caller's values.
        accomodation->effectsIds = std::make_shared<std::vector<std::string>>(values.effects);
        accomodation->accomodationType = values.type;
        location->accomodations->push_back(accomodation);
    }
    location->videoIdList = std::make_shared<std::vector<std::string>>(videos);
    location->pickers = std::make_shared<std::vector<std::shared_ptr<jyr::model::Picker>>>();
    // Ids count from zero in the order given: two lists make Picker_0 and Picker_1. With no lists
    // the record still has an empty vector, not a null one.
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        auto picker = std::make_shared<jyr::model::Picker>();
        picker->id = "Picker_" + std::to_string(i);
        picker->buildingIdList = std::make_shared<std::vector<std::string>>(pickers[i]);
        location->pickers->push_back(picker);
    }
    return location;
}

void LocationViewTest::SetUp() {
    MissionRulesTest::SetUp();
    root = LoadShippedUiScene();
    ASSERT_NE(root, nullptr);
    jyr::managers::GlobalViewsManager* views = jyr::managers::GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    view = views->missionLocationSelectionView.Get();
    ASSERT_NE(view, nullptr);
    auto hierarchy = std::make_unique<jyr::utils::SceneObjectHierarchy>(*root, 100, '/');
    ASSERT_TRUE(hierarchy);
    view->Bind(*hierarchy);
    panel = &root->AddComponent<RecordingPanel>();

    view->PlayFX = [this](jyr::managers::Sounds id, bool loop) {
        // A clic that loops is noted as "other sound", so a test looking for "click" also checks
        // that it played once.
        journal.push_back(id == jyr::managers::Sounds::clic && !loop ? "click" : "other sound");
    };
    // One key serves all the listeners, since each is added to a different event.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
    view->OnEnterOnLocation.Add(key, *view, [this](const std::string& id) { journal.push_back("Enter " + id); });
    view->OnExitOnLocation.Add(key, *view, [this] { journal.push_back("Exit"); });
    view->OnClickOnLocation.Add(key, *view, [this](const std::string& id) { journal.push_back("Click " + id); });
    view->OnAccomodationSelected.Add(key, *view,
                                     [this](const std::string& id) { journal.push_back("Selected " + id); });
    view->OnLeaveLocation.Add(key, *view, [this] { journal.push_back("Leave"); });
    view->OnClickOnBuilding.Add(key, *view, [this](const std::string& id) { journal.push_back("Building " + id); });
    view->OnZoomOnLocation.Add(key, *view, [this] { journal.push_back("Zoom"); });
}

void LocationViewTest::TearDown() {
    MissionRulesTest::TearDown();
    jyr::managers::GlobalViewsManager::Reset();
}

eng::SceneObject& LocationViewTest::At(const std::string& path) {
    eng::SceneObject* found = root->FindChild(path);
    // A wrong path throws with its name, so the test fails there and not on a null pointer later.
    if (found == nullptr) throw std::logic_error("nothing at " + path);
    return *found;
}

Strings LocationViewTest::AccomodationNames() {
    Strings names;
    for (eng::SceneObject* child : view->accomodationContainer->GetChildren()) {
        // A toggle waiting to be destroyed is still among the children; without this test the
        // names of an earlier filling would show up too.
        if (!child->IsDestroyPending()) names.push_back(child->Name());
    }
    return names;
}

bool LocationViewTest::Has(const std::string& call) const {
    return std::find(journal.begin(), journal.end(), call) != journal.end();
}

int LocationViewTest::Count(const std::string& call) const {
    // Entries are compared whole: "Enter" does not match "Enter Location_A".
    return static_cast<int>(std::count(journal.begin(), journal.end(), call));
}

}  // namespace locationtest
