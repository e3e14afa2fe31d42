#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/ShellFixture.h"

namespace particlestest {

// 50 frames per second.
constexpr float DT = 0.02f;

// The shipped user-interface scene at 1920 x 1080, with room under its
// "Canvas/UI" for the particle objects a test builds.
class ParticlesFixture : public testing_support::ShellFixture {
protected:
    ParticlesFixture() {
        eng::Screen::SetResolution(1920, 1080);
        root = &LoadScene("UIScene_Mobile");
        ui = root->FindChild("Canvas/UI");
    }

    static eng::SceneObject& Place(eng::SceneObject& parent, const std::string& name, glm::vec2 at,
                                   glm::vec2 size = {100.0f, 100.0f}) {
        eng::SceneObject& object = parent.CreateChild(name);
        auto& transform = object.AddComponent<eng::RectTransform>();
        transform.anchoredPosition = at;
        transform.sizeDelta = size;
        return object;
    }
    // A particle template: an object with an image as its first child.
    eng::SceneObject& ParticleTemplate(const std::string& name = "ParticleTemplate") {
        eng::SceneObject& particle = Place(*ui, name, {0, 0}, {20, 20});
        Place(particle, "Image", {0, 0}, {20, 20}).AddComponent<eng::Image>();
        return particle;
    }
    static glm::vec3 WorldPosition(eng::SceneObject& object) { return eng::RectTransform::Of(object).GetPosition(); }

    eng::SceneObject* root = nullptr;
    eng::SceneObject* ui = nullptr;
};

}  // namespace particlestest
