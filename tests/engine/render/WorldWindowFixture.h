#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/RenderSettings.h"
#include "tests/desktop/GameWindow.h"
#include "tests/kit/TempDir.h"

namespace worldwindow {

constexpr int WIDTH = 1920, HEIGHT = 1080;

// The game's window on a scene of the test's own, written into a temporary
// assets folder beside copies of the shipped folders it draws from, loaded,
// and its main camera found. The fog and light are reset after each test.
class WorldWindowTest : public ::testing::Test {
protected:
    // Called from the test's SetUp, after its virtual-display check.
    void Open(const std::string& name, const std::string& sceneText, std::initializer_list<const char*> shipped) {
        sceneName = name;
        const std::filesystem::path source = std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets";
        std::filesystem::create_directories(assets / "scenes");
        std::ofstream(assets / "scenes" / (name + ".scene")) << sceneText;
        for (const char* folder : shipped)
            std::filesystem::copy(source / folder, assets / folder, std::filesystem::copy_options::recursive);
        window = std::make_unique<desktop_test::GameWindow>(assets.Path(), WIDTH, HEIGHT);
        ASSERT_TRUE(window->Opened()) << window->Error();
        auto load = window->Engine().Scenes().LoadSceneAsync(name, eng::LoadSceneMode::Single);
        ASSERT_TRUE(window->FramesUntil(20, [&] { return load->IsDone() && load->Succeeded(); }));
        window->Frames(2);
        camera = eng::Camera::Main();
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override { eng::RenderSettings::Reset(); }

    eng::SceneObject& Root(const char* name) {
        for (eng::SceneObject* root : window->Engine().Scenes().GetSceneByName(sceneName)->GetRootObjects())
            if (root->Name() == name) return *root;
        throw std::runtime_error(std::string("no root ") + name);
    }
    // The frame's pixel at a UI point (y up).
    static eng::Color At(const eng::PixelImage& frame, glm::ivec2 point) {
        return desktop_test::PixelAt(frame, point.x, HEIGHT - 1 - point.y);
    }
    // Where a world point shows on the screen.
    glm::ivec2 OnScreen(glm::vec3 world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    // The next frame, also written as NAME.png in the test's temporary folder.
    eng::PixelImage Frame(const std::string& name) {
        window->Frames(1);
        eng::PixelImage frame = window->Capture();
        EXPECT_TRUE(eng::Png::WriteFile(std::filesystem::path(::testing::TempDir()) / (name + ".png"), frame).Ok());
        return frame;
    }

    std::string sceneName;
    kit::TempDir assets;
    std::unique_ptr<desktop_test::GameWindow> window;
    eng::Camera* camera = nullptr;
};

}  // namespace worldwindow
