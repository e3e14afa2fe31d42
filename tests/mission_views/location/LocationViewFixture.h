#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utils/SceneObjectHierarchy.h"
#include "data/model/Location.h"
#include "engine/object/SceneObject.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "tests/kit/MissionTestKit.h"

namespace locationtest {

using missiontest::Strings;

// The mission panel's calls the location view makes, in order.
struct RecordingPanel final : jyr::views::MissionLeftPanelView {
    void ClearLocation() override { calls.push_back("ClearLocation"); }
    void setParent(eng::SceneObject* parent, bool isreplaced, int index) override {
        calls.push_back("setParent " + (parent ? parent->Name() : std::string("null")) + " " +
                        (isreplaced ? "true" : "false") + " " + std::to_string(index));
    }
    void setCloseLeftPanelButtonActive(bool value) override {
        calls.push_back(std::string("setCloseLeftPanelButtonActive ") + (value ? "true" : "false"));
    }
    void SetVisilityLeftPopup(bool visible, bool isZoomView) override {
        calls.push_back(std::string("SetVisilityLeftPopup ") + (visible ? "true" : "false") + " " +
                        (isZoomView ? "true" : "false"));
    }
    Strings calls;
};

struct AccomodationValues {
    std::string id;
    int cost = 0;
    Strings effects{};
    jyr::model::Accomodation_Type type = jyr::model::Accomodation_Type::Apartment;
};

// A location record as the data files give it.
std::shared_ptr<jyr::model::Location> MakeLocation(const std::string& id,
                                                   const std::vector<AccomodationValues>& accomodations,
                                                   const Strings& videos = {},
                                                   const std::vector<Strings>& pickers = {});

// The registry's real location view bound to the shipped user-interface
// scene, with its events and sounds noted in one journal.
class LocationViewTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    eng::SceneObject& At(const std::string& path);
    eng::SceneObject& Pin(const std::string& name) {
        return At(jyr::views::MissionLocationSelectionView::PINS + "/" + name);
    }
    // The accommodation toggles in their order on screen.
    Strings AccomodationNames();
    bool Has(const std::string& call) const;
    int Count(const std::string& call) const;

    eng::SceneObject* root = nullptr;
    jyr::views::MissionLocationSelectionView* view = nullptr;
    RecordingPanel* panel = nullptr;
    Strings journal;
};

}  // namespace locationtest
