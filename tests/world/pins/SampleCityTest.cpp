#include <gtest/gtest.h>

#include <set>

#include <glm/vec2.hpp>

#include "core/ui/DontOverlap.h"
#include "data/managers/DataManager.h"
#include "data/model/Card.h"
#include "data/model/Location.h"
#include "data/model/Map.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "tests/world/pins/MapScreenFixture.h"

namespace mapscreen {
namespace {

// The shipped scenes and the sample city match: a location pin and an area
// for every location, an area for every area a location names, a building
// pin for every picker, shown only above the zoom at which building pins
// replace location pins and from its picker's zoom level, and nothing on the
// map that the city does not hold.
TEST_F(MapScreenTest, EveryPinAndAreaOfTheSceneMatchesTheSampleCity) {
    for (const char* scene : {"UIScene_Mobile", "UIScene_Mobile_3"}) {
        eng::SceneObject& root = scene == std::string("UIScene_Mobile") ? *ui : LoadScene(scene);
        std::set<std::string> locations, areas, pickers;
        const auto map = registry->dataManager->GetMap();
        ASSERT_TRUE(map && map->locations);
        for (const auto& location : *map->locations) {
            locations.insert(location->id);
            areas.insert(location->id);
            for (const auto& byAppetence : *location->locationByAppetenceIds) {
                for (const std::string& area : *byAppetence->value) areas.insert(area);
            }
            for (const auto& picker : *location->pickers) {
                pickers.insert(picker->id);
                EXPECT_GT(picker->zoomLevel, 2.0f) << picker->id;
                // Before the first rebuild the pin already waits for its own zoom.
                auto* overlap = root.FindChild<Assets::Scripts::IntegrationHelpers::DontOverlap>(
                    "Canvas/UI/Map/MapZoom/Pins_Diorama/" + picker->id);
                ASSERT_NE(overlap, nullptr) << scene << " " << picker->id;
                EXPECT_FLOAT_EQ(overlap->zoomLevelAppearance, picker->zoomLevel) << scene << " " << picker->id;
            }
        }
        const auto names = [&](const std::string& path) {
            std::set<std::string> found;
            eng::SceneObject* container = root.FindChild(path);
            EXPECT_NE(container, nullptr) << scene << " " << path;
            for (std::size_t i = 0; container && i < container->ChildCount(); ++i) {
                eng::SceneObject& child = *container->GetChild(i);
                EXPECT_NE(child.GetComponent<eng::Animator>(), nullptr) << scene << " " << child.Name();
                found.insert(child.Name());
            }
            return found;
        };
        EXPECT_EQ(names("Canvas/UI/Map_Selection/Pins_Container"), locations) << scene;
        // The appetence lists name stay locations, as the cards' locations do; the areas also draw
        // the city's districts, which no list lights, so every listed area is drawn but not the reverse.
        const std::set<std::string> drawn = names("Canvas/UI/Map/Areas");
        for (const std::string& area : areas) EXPECT_EQ(drawn.count(area), 1u) << scene << " " << area;
        EXPECT_EQ(names("Canvas/UI/Map/MapZoom/Pins_Diorama"), pickers) << scene;
        // The review of a turn places each played card on the pin its location names.
        const auto cards = registry->dataManager->GetItemCards();
        ASSERT_TRUE(cards);
        for (const auto& card : *cards) EXPECT_EQ(locations.count(card->locationId), 1u) << card->id;
    }
}

}  // namespace
}  // namespace mapscreen

namespace mapscreen {
namespace {

bool Inside(const eng::Rect& area, glm::vec2 point) {
    return point.x >= area.min.x && point.x <= area.max.x && point.y >= area.min.y && point.y <= area.max.y;
}

// Each location's pin and the pins of its pickers stand inside the location's area, in both layouts.
TEST_F(MapScreenTest, EveryPinStandsInsideItsLocationsArea) {
    for (const char* scene : {"UIScene_Mobile", "UIScene_Mobile_3"}) {
        eng::SceneObject& root = scene == std::string("UIScene_Mobile") ? *ui : LoadScene(scene);
        const auto tip = [&](const std::string& path) {
            return glm::vec2(eng::RectTransform::Of(*root.RequireChild(path)).GetPosition());
        };
        for (const auto& location : *registry->dataManager->GetMap()->locations) {
            const eng::Rect area =
                eng::RectTransform::Of(*root.RequireChild("Canvas/UI/Map/Areas/" + location->id)).GetWorldRect();
            EXPECT_TRUE(Inside(area, tip("Canvas/UI/Map_Selection/Pins_Container/" + location->id)))
                << scene << " " << location->id;
            for (const auto& picker : *location->pickers) {
                EXPECT_TRUE(Inside(area, tip("Canvas/UI/Map/MapZoom/Pins_Diorama/" + picker->id)))
                    << scene << " " << picker->id;
            }
        }
    }
}

}  // namespace
}  // namespace mapscreen
