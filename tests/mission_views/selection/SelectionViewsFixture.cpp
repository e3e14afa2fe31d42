/*
 * Builds the scene that the selection and zoom tests share, and supplies the panel double that
 * writes down what the views ask of it. SetUp puts the views and the doubles on one host object,
 * adds a profile popup to the left panel, binds both views to the same snapshot and fails the test
 * if that logged an error. The helpers then send pointer events straight to an object, fill a
 * container with named children, or gather the errors so far. The panel's notes are plain strings,
 * so a test can compare a whole exchange in order.
 */
#include "tests/mission_views/selection/SelectionViewsFixture.h"

#include <gtest/gtest.h>

#include "core/log/LogCategory.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"

namespace selectiontest {

void RecordingPanel::SetVisilityLeftPopup(bool visible, bool isZoomView) {
    calls.push_back(std::string("popup ") + (visible ? "open" : "close") + (isZoomView ? " zoom" : ""));
}

void RecordingPanel::EnableOverlayInteraction(bool enable) {
    calls.push_back(std::string("overlay ") + (enable ? "on" : "off"));
}

void RecordingPanel::setParent(eng::SceneObject* parent, bool isreplaced, int locIndexInSiblings) {
    // The call is noted before the early return below, so it appears in the journal even when
    // there is no popup or no parent to move it to.
    calls.push_back("parent " + (parent ? parent->Name() : std::string("none")) + (isreplaced ? " back" : ""));
    if (profilePopup == nullptr || parent == nullptr) return;
    // The place has to be read before SetParent, since afterwards the sibling index refers to the
    // new parent. It is stored on the way out only, so the way back still finds the original one.
    if (!isreplaced) indexInSiblings = static_cast<int>(profilePopup->GetSiblingIndex());
    profilePopup->SetParent(parent);
    const int index = isreplaced ? indexInSiblings : locIndexInSiblings;
    // A negative index means that no place was asked for or remembered; the popup then stays where
    // SetParent put it.
    if (index >= 0) profilePopup->SetSiblingIndex(static_cast<std::size_t>(index));
}

void RecordingPanel::setCloseLeftPanelButtonActive(bool active) {
    calls.push_back(std::string("close button ") + (active ? "shown" : "hidden"));
}

void SelectionViewsTest::SetUp() {
    CardVisualsTest::SetUp();
    eng::SceneObject& host = eng::CreateObject("Views");
    boards = &host.AddComponent<RecordingBoards>();
    panel = &host.AddComponent<RecordingPanel>();
    zoom = &host.AddComponent<jyr::views::ZoomCardView>();
    selection = &host.AddComponent<jyr::views::MissionCardSelectionView>();

    // The panel's profile popup, between two siblings of the panel.
    eng::SceneObject& leftPanel = At("Canvas/UI/LeftPanel");
    // A sibling on either side makes the popup's place matter: put back at the end of the panel,
    // it would land behind "Score" and its index would differ.
    leftPanel.CreateChild("Profil_Button");
    panel->profilePopup = &leftPanel.CreateChild("Profil_Popup");
    leftPanel.CreateChild("Score");

    // Taken after the popup and its siblings exist, so they are part of what the views are bound
    // to.
    auto hierarchy = Snapshot(*uiRoot);
    selection->Bind(*hierarchy);
    zoom->Bind(*hierarchy);
    zoom->InitLocalisation(localisationView, {"Characteristics", "Loc_Card_0"}, {"More information", "Loc_Card_1"},
                           {"Bonus", "Loc_Card_2"});
    selection->InitLocalisation(localisationView, {"Characteristics", "Loc_Card_0"}, {"More information", "Loc_Card_1"},
                                {"Bonus", "Loc_Card_2"});
    // Everything the two views bind is in the shipped scene.
    for (const std::string& line : Errors()) ADD_FAILURE() << line;
    // Tests that count log lines then start from an empty log, without what binding wrote.
    kit.Log().Clear();
    kit.Tick();
}

void SelectionViewsTest::ClickOn(eng::SceneObject& target) {
    eng::PointerEventData click;
    // The click handler runs directly, with no press before it and no hit test, so a test can
    // reach an object wherever it lies on the screen.
    eng::ExecuteEvents::Execute(&target, click, &eng::IPointerClickHandler::OnPointerClick);
}

void SelectionViewsTest::PressOn(eng::SceneObject& target) {
    eng::PointerEventData press;
    eng::ExecuteEvents::Execute(&target, press, &eng::IPointerDownHandler::OnPointerDown);
}

void SelectionViewsTest::Row(eng::SceneObject& container, const std::vector<std::string>& names,
                             std::size_t inactiveFrom) {
    // With four names and inactiveFrom 3, indices 0 to 2 are active and the last is not. The
    // default of 99 leaves shorter rows fully active.
    for (std::size_t i = 0; i < names.size(); ++i) container.CreateChild(names[i]).SetActive(i < inactiveFrom);
}

std::vector<std::string> SelectionViewsTest::Errors() {
    std::vector<std::string> errors = kit.Log().Texts(jyr::utils::LogCategory::ERROR);
    // Errors reach the tests by two routes, the game's log and the engine's console, so both are
    // joined; the log's lines come first, whatever the order in time.
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) errors.push_back(line);
    return errors;
}

}  // namespace selectiontest
