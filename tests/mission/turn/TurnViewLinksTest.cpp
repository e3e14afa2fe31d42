/*
 * Boots the shipped game and checks that the turn's screens are linked to its real views. Handlers
 * are added on the linked face, the events are then raised on the views behind it, and the names
 * collected show that each event was passed on.
 */
#include <gtest/gtest.h>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/views/CommunElementsView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "mission/DragAndDropCardManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/MissionGameBoardView.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::GetMissionLinks;
using jyr::managers::GlobalViewsManager;
using jyr::managers::TurnScreens;

// The shipped game links the turn's screens over its views once they are bound.
class TurnViewLinksTest : public testing_support::MarevoFixture {};

TEST_F(TurnViewLinksTest, TheShippedGameLinksTheTurnScreensAndTheDragContainer) {
    jyr::managers::GlobalManager* registry = BootShippedGame();
    ASSERT_NE(registry, nullptr);
    TurnScreens* screens = GetMissionLinks().turnScreens;
    ASSERT_NE(screens, nullptr);

    // The drag container is read only after InitData, so the check covers the lookup made for the
    // shipped scene.
    registry->dragAndDropCardManager->InitData();
    eng::SceneObject* container = registry->dragAndDropCardManager->onDragContainerGO.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetFullPath(), "UIScene/Canvas/UI/OnDrag_Container");

    // The views' events reach the face: the map toggle, a slot's drop, a hand card's drag start.
    std::vector<std::string> seen;
    const eng::HandlerKey key = eng::HandlerKey::Explicit(&seen);
    screens->OnSwitch.Add(key, *container, [&seen](bool shown) { seen.push_back(shown ? "map" : "board"); });
    screens->OnDrop.Add(key, *container, [&seen](eng::SceneObject* slot) { seen.push_back("drop " + slot->Name()); });
    screens->OnDragStart.Add(key, *container,
                             [&seen](eng::SceneObject* card) { seen.push_back("drag " + card->Name()); });
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    ASSERT_TRUE(views->communElementsView->mapToggle);
    // Setting the toggle to the opposite of its present state makes a change whichever way the
    // scene starts; the expected word is read back afterwards for the same reason.
    views->communElementsView->mapToggle->SetIsOn(!views->communElementsView->mapToggle->IsOn());
    // The container serves as both slot and card, since the handlers use nothing but the object's
    // name.
    views->missionGameBoardView->OnDrop.Invoke(container);
    views->missionDeckView->OnDragStart.Invoke(container);
    const std::string toggled = views->communElementsView->mapToggle->IsOn() ? "map" : "board";
    EXPECT_EQ(seen, (std::vector<std::string>{toggled, "drop OnDrag_Container", "drag OnDrag_Container"}));
}

}  // namespace
