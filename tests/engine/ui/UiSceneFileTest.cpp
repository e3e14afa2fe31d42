/*
 * Checks that widgets keep their fields and their links to each other when they are loaded from a
 * scene file or copied while live. The first test writes a scene as XML, loads it asynchronously,
 * then finds widgets by path and reads or taps them. The second builds a panel in code,
 * instantiates it and switches toggles in the copy to see that the original is not affected.
 */
#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::RectTransform;

class UiSceneFileTest : public kit::UiFixture {};

TEST_F(UiSceneFileTest, WidgetsArePlacedAndWiredFromASceneFile) {
    // The file's base name is the name the scene is loaded by below. Nested object elements become
    // children, which gives the paths passed to ui.Find. A reference such as the toggle's group is
    // written as the name of the object that holds the component.
    kit.WriteAsset("scenes/Menu.scene", R"(<?xml version="1.0"?>
<scene>
  <object name="Canvas">
    <component type="Canvas"/>
    <component type="ToggleGroup"/>
    <object name="Ok">
      <component type="RectTransform">
        <field name="anchorMin">0 0</field>
        <field name="anchorMax">0 0</field>
        <field name="pivot">0 0</field>
        <field name="anchoredPosition">10 20</field>
        <field name="sizeDelta">100 40</field>
      </component>
      <component type="Image"><field name="sprite">Gui_Assets/Sprites/Button</field></component>
      <component type="Button"/>
      <object name="Label">
        <component type="Text"><field name="text">OK</field><field name="fontSize">18</field></component>
      </object>
    </object>
    <object name="Volume">
      <component type="Slider">
        <field name="minValue">0</field><field name="maxValue">10</field>
        <field name="wholeNumbers">true</field><field name="value">42</field>
      </component>
    </object>
    <object name="Sound">
      <component type="Toggle"><field name="group">Canvas</field><field name="isOn">false</field></component>
    </object>
    <object name="Grid">
      <component type="GridLayoutGroup">
        <field name="padding">1 2 3 4</field><field name="cellSize">30 30</field><field name="startCorner">3</field>
      </component>
    </object>
  </object>
</scene>
)");
    auto load = kit.Engine().Scenes().LoadSceneAsync("Menu");
    // Loading finishes over several updates, so the engine must be driven until it is done. The
    // assertions stop the test before anything is looked up in a scene that did not load.
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    ASSERT_TRUE(load->Succeeded()) << load->Error();

    eng::SceneObject* ok = ui.Find("Canvas/Ok");
    ASSERT_NE(ok, nullptr);
    // Anchors and pivot at 0 on a canvas at scale 1 make the anchored position the bottom-left
    // corner in pixels.
    EXPECT_EQ(RectTransform::Of(*ok).GetWorldCorners()[0], glm::vec2(10, 20));
    EXPECT_EQ(ok->GetComponent<eng::Image>()->sprite, "Gui_Assets/Sprites/Button");
    EXPECT_EQ(ui.Find("Canvas/Ok/Label")->GetComponent<eng::Text>()->fontSize, 18);
    int clicks = 0;
    ok->GetComponent<eng::Button>()->onClick.Add(eng::HandlerKey::Explicit(this), [&] { ++clicks; }).Release();
    ui.Tap("Canvas/Ok");
    EXPECT_EQ(clicks, 1);

    // The file asks for 42, and the slider's range of 0 to 10 holds for loaded values too.
    EXPECT_EQ(ui.Find("Canvas/Volume")->GetComponent<eng::Slider>()->GetValue(), 10.0f);
    auto* sound = ui.Find("Canvas/Sound")->GetComponent<eng::Toggle>();
    EXPECT_EQ(sound->GetGroup(), ui.Find("Canvas")->GetComponent<eng::ToggleGroup>());
    // The group allows no switching off, so it turned its only toggle on at its start.
    EXPECT_TRUE(sound->IsOn());
    auto* grid = ui.Find("Canvas/Grid")->GetComponent<eng::GridLayoutGroup>();
    // The padding is written as "1 2 3 4", and its third number is the top.
    EXPECT_EQ(grid->padding.top, 3.0f);
    // Enumerations are stored as numbers: the 3 in the file reads back as LowerRight.
    EXPECT_EQ(grid->startCorner, eng::GridCorner::LowerRight);
    EXPECT_TRUE(kit.Console().Texts(eng::ConsoleStream::Error).empty());
}

TEST_F(UiSceneFileTest, CopiesOfLiveWidgetsKeepTheirStateAndTheirOwnGroup) {
    eng::SceneObject& canvas = eng::CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    eng::SceneObject& panel = canvas.CreateChild("Panel");
    auto& group = panel.AddComponent<eng::ToggleGroup>();
    auto& first = panel.CreateChild("First").AddComponent<eng::Toggle>();
    auto& second = panel.CreateChild("Second").AddComponent<eng::Toggle>();
    first.SetGroup(&group);
    second.SetGroup(&group);
    // Turning on the second toggle, not the first, tells a copied state apart from a group that
    // simply turned on its first member.
    second.SetIsOn(true);
    auto& volume = panel.CreateChild("Volume").AddComponent<eng::Slider>();
    volume.SetValue(0.75f);

    // The copy becomes another child of the same canvas, next to the panel it came from.
    eng::SceneObject& copy = eng::Instantiate(panel, &canvas);
    auto* copyGroup = copy.GetComponent<eng::ToggleGroup>();
    auto* copyFirst = copy.FindChild<eng::Toggle>("First");
    auto* copySecond = copy.FindChild<eng::Toggle>("Second");
    ASSERT_TRUE(copyGroup && copyFirst && copySecond);
    // The group lies inside the copied panel, so the reference is redirected to the copy's group.
    // If it still pointed at the original, toggles of both panels would switch each other off.
    EXPECT_EQ(copyFirst->GetGroup(), copyGroup);
    EXPECT_TRUE(copySecond->IsOn());
    EXPECT_FALSE(copyFirst->IsOn());
    EXPECT_EQ(copy.FindChild<eng::Slider>("Volume")->GetValue(), 0.75f);

    // The copy's group is its own: switching in it leaves the original alone.
    copyFirst->SetIsOn(true);
    // Only one toggle of a group stays on, so this shows that the copied group really governs its
    // own members.
    EXPECT_FALSE(copySecond->IsOn());
    EXPECT_TRUE(second.IsOn());
}

}  // namespace
