#pragma once

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "mission_views/ZoomCardView.h"
#include "tests/kit/MissionTestKit.h"

namespace reviewtest {

using missiontest::Strings;

// What the played-cards panel asks of the zoomed card, in order.
struct RecordingZoom final : jyr::views::ZoomCardView {
    void Click(eng::SceneObject* go) override { calls.push_back("Click " + (go ? go->Name() : std::string("null"))); }
    void ShowLeftPanelView() override { calls.push_back("ShowLeftPanelView"); }
    void SetTriggerAnimatorFullPopup(const std::string& trigger) override {
        calls.push_back("SetTriggerAnimatorFullPopup " + trigger);
    }
    Strings calls;
};

// The registry's real review map bound to the shipped user-interface scene,
// with its events and sounds noted in one journal.
class ReviewMapTest : public missiontest::MissionRulesTest {
protected:
    static inline const std::string OLD_TOWN = "Location_OldTown";
    static inline const std::string HARBOUR = "Location_Harbour";

    void SetUp() override;
    void TearDown() override;

    eng::SceneObject& At(const std::string& path);
    eng::SceneObject& Pin(const std::string& name) {
        return At(jyr::views::MissionPickersOnMapView::PINS + "/" + name);
    }
    std::string Counter(const std::string& pin);
    // A played card as the game boards hand it on: a card object named by its id.
    eng::SceneObject* PlayedCard(const std::string& id);
    // Puts `count` cards on the pin, named prefix + index, the pin counting each.
    std::vector<eng::SceneObject*> PlayCards(const std::string& pin, const std::string& prefix, int count,
                                             int alreadyOnPin = 0);
    static std::vector<jyr::views::CardPicker> Pickers(const std::vector<eng::SceneObject*>& cards, bool selected);
    // The current state's name of one layer of the object's animator.
    static std::string StateOf(eng::SceneObject& object, int layer = 0);
    int Count(const std::string& entry) const;

    eng::SceneObject* root = nullptr;
    jyr::views::MissionPickersOnMapView* view = nullptr;
    Strings journal;
};

}  // namespace reviewtest
