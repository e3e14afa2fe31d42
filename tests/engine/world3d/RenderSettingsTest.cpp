/*
 * Checks that the global render settings take their values from a component in a scene file as it
 * loads, can be switched by code, and go back to their defaults when the modules are reset.
 */
#include "engine/world3d/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneSystem.h"
#include "tests/kit/UiDriver.h"

namespace {

class RenderSettingsTest : public kit::UiFixture {};

TEST_F(RenderSettingsTest, ASceneFileSetsTheFogAsItLoadsAndAResetForgetsIt) {
    EXPECT_FALSE(eng::RenderSettings::fog);
    kit.WriteAsset("scenes/Foggy.scene", R"(<?xml version="1.0"?>
<scene>
  <object name="Settings">
    <component type="SceneRenderSettings">
      <field name="fog">true</field>
      <field name="fogColor">0.8 0.85 0.9</field>
      <field name="fogMode">1</field>
      <field name="fogStartDistance">40</field>
      <field name="fogEndDistance">400</field>
    </component>
  </object>
</scene>
)");
    auto load = kit.Engine().Scenes().LoadSceneAsync("Foggy");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    ASSERT_TRUE(load->Succeeded());
    EXPECT_TRUE(eng::RenderSettings::fog);
    // The file gives three numbers; the alpha it leaves out reads as 1.
    EXPECT_EQ(eng::RenderSettings::fogColor, (eng::Color{0.8f, 0.85f, 0.9f, 1.0f}));
    // The file writes the mode as a number, 1.
    EXPECT_EQ(eng::RenderSettings::fogMode, eng::FogMode::Linear);
    EXPECT_FLOAT_EQ(eng::RenderSettings::fogStartDistance, 40.0f);
    EXPECT_FLOAT_EQ(eng::RenderSettings::fogEndDistance, 400.0f);

    // Switched by code, as an authoring tool turns it off and on.
    eng::RenderSettings::fog = !eng::RenderSettings::fog;
    EXPECT_FALSE(eng::RenderSettings::fog);

    // Fog goes back on and the lightmap mode leaves its default before the reset. Otherwise those
    // checks would pass even if the reset did nothing.
    eng::RenderSettings::fog = true;
    eng::LightmapSettings::lightmapsMode = eng::LightmapsMode::NonDirectional;
    eng::ResetModules();
    EXPECT_FALSE(eng::RenderSettings::fog);
    EXPECT_EQ(eng::RenderSettings::fogMode, eng::FogMode::ExponentialSquared);
    EXPECT_EQ(eng::LightmapSettings::lightmapsMode, eng::LightmapsMode::CombinedDirectional);
}

}  // namespace
