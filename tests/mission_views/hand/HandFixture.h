#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utils/SceneObjectHierarchy.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/ZoomCardView.h"
#include "tests/mission_views/CardVisualsFixture.h"

namespace handtest {

using Strings = std::vector<std::string>;

// The zoomed card view as the hand calls it.
class RecordingZoom : public jyr::views::ZoomCardView {
public:
    void Click(eng::SceneObject* go) override { calls.push_back("Click " + (go ? go->Name() : "none")); }
    void ShowLeftPanelView() override { calls.push_back("ShowLeftPanelView"); }
    void SetTriggerAnimatorFullPopup(const std::string& trigger) override { calls.push_back("Trigger " + trigger); }
    void Clear() override { calls.push_back("Clear"); }
    Strings calls;
};

// The hand bound to the shipped user-interface scene, with the sample
// content's cards built from the shipped templates, shown and laid out.
class HandTest : public cardtest::CardVisualsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The ids of the first item and bonus cards of the sample content.
    std::string ItemId(std::size_t index) const;
    std::string BonusId(std::size_t index) const;
    // Adds the cards by id (item or bonus) and answers the last one's object.
    eng::SceneObject* Add(const Strings& ids);
    Strings HandOrder() const;
    eng::SceneObject* Card(const std::string& id) const;
    int ErrorsContaining(const std::string& fragment) const;

    jyr::views::MissionDeckView* deck = nullptr;
    RecordingZoom* zoom = nullptr;

private:
    std::unique_ptr<jyr::utils::SceneObjectHierarchy> hierarchy;
    std::vector<std::unique_ptr<jyr::model::Card>> cards;
};

}  // namespace handtest
