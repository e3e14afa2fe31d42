#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"
#include "mission_views/MissionCardSelectionView.h"
#include "mission_views/MissionGameBoardView.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/ZoomCardView.h"
#include "tests/mission_views/CardVisualsFixture.h"

namespace selectiontest {

using Journal = std::vector<std::string>;

// The boards as the zoom sees them: the board shown and the ids lying on it.
class RecordingBoards : public jyr::views::MissionGameBoardView {
public:
    int shownBoard = -1;
    std::vector<std::string> idsOnShownBoard;
    int FindActualGameboard() override { return shownBoard; }
    std::vector<std::string> GetSelectedCardIDs(int board, bool sorted) override {
        return board == shownBoard && sorted ? idsOnShownBoard : std::vector<std::string>{};
    }
};

// The panel's profile popup moves as the panel moves it (under the new
// parent, at the asked place, or back at the remembered one); every call is noted.
class RecordingPanel : public jyr::views::MissionLeftPanelView {
public:
    Journal calls;
    eng::SceneObject* profilePopup = nullptr;
    int indexInSiblings = -1;

    void SetVisilityLeftPopup(bool visible, bool isZoomView) override;
    void EnableOverlayInteraction(bool enable) override;
    void setParent(eng::SceneObject* parent, bool isreplaced, int locIndexInSiblings) override;
    void setCloseLeftPanelButtonActive(bool active) override;
};

// Notes the pointer enter and exit events a card receives.
class PointerRecorder : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    Journal* journal = nullptr;
    void OnPointerEnter(eng::PointerEventData&) override { journal->push_back("enter " + Object().Name()); }
    void OnPointerExit(eng::PointerEventData&) override { journal->push_back("exit " + Object().Name()); }
};

// The shipped user-interface scene with the real zoomed card and card
// selection views bound to it, on a registry object that also holds a
// recording panel and recording boards.
class SelectionViewsTest : public cardtest::CardVisualsTest {
protected:
    void SetUp() override;

    eng::SceneObject& At(const std::string& path) { return *uiRoot->RequireChild(path); }
    // A synthetic left click, as the event system sends it.
    static void ClickOn(eng::SceneObject& target);
    static void PressOn(eng::SceneObject& target);
    // Empty objects named as given under a container, the last ones inactive.
    static void Row(eng::SceneObject& container, const std::vector<std::string>& names, std::size_t inactiveFrom = 99);
    std::vector<std::string> Errors();

    jyr::views::ZoomCardView* zoom = nullptr;
    jyr::views::MissionCardSelectionView* selection = nullptr;
    RecordingPanel* panel = nullptr;
    RecordingBoards* boards = nullptr;
};

}  // namespace selectiontest
