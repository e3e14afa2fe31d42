/*
 * Checks that a pin under the zoom map cancels its parent's scale. It loads the shipped interface
 * scene, hangs a pin under the map, lets one frame pass, then changes the map's scale and compares
 * world and local scale after each frame.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/ShellFixture.h"
#include "world/DontScaleWithMapZoom.h"

namespace {

using eng::RectTransform;

class DontScaleWithMapZoomTest : public testing_support::ShellFixture {};

// An object under the shipped map keeps the world scale it started with
// whatever the map's zoom, axis by axis.
TEST_F(DontScaleWithMapZoomTest, AnObjectUnderTheMapKeepsItsStartingWorldScale) {
    eng::Screen::SetResolution(1920, 1080);
    eng::SceneObject& root = LoadScene("UIScene_Mobile");
    eng::SceneObject& map = *root.FindChild("Canvas/UI/Map/MapZoom");
    map.Parent()->SetActive(true);
    eng::SceneObject& pin = map.CreateChild("Pin");
    // Unequal axes, so a single factor applied to both would fail.
    RectTransform::Of(pin).localScale = {0.5f, 2.0f, 1.0f};
    pin.AddComponent<jyr::views::DontScaleWithMapZoom>();
    kit.Frames(1);

    // Ends back at 1, where an error accumulated over the earlier zooms would show.
    for (const glm::vec3 scale : {glm::vec3(3.0f, 3.0f, 1.0f), glm::vec3(8.0f, 8.0f, 1.0f), glm::vec3(1.0f)}) {
        RectTransform::Of(map).localScale = scale;
        kit.Frames(1);
        const glm::vec3 world = RectTransform::Of(pin).GetLossyScale();
        EXPECT_NEAR(world.x, 0.5f, 1e-5f) << scale.x;
        EXPECT_NEAR(world.y, 2.0f, 1e-5f) << scale.x;
        // At zoom 8 the local x must shrink to 0.0625.
        EXPECT_NEAR(RectTransform::Of(pin).localScale.x, 0.5f / scale.x, 1e-5f);
    }
}

}  // namespace
