#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/ShellFixture.h"

namespace cardanimtest {

// A hair over 1/40 s, so that every wait of a tenth of a second ends on a
// known frame (4 frames for 0.1 s, 16 for 0.4 s, 80 for 2 s) with no tie
// between the clock and the wait.
constexpr float DT = 0.0251f;

// The shipped user-interface scene at 1920 x 1080, with room under its
// "Canvas/UI" for the objects a test builds, and the shipped card templates.
class CardAnimationsFixture : public testing_support::ShellFixture {
protected:
    CardAnimationsFixture() {
        eng::Screen::SetResolution(1920, 1080);
        root = &LoadScene("UIScene_Mobile");
        ui = root->FindChild("Canvas/UI");
    }

    // A UI object under `parent` at a point of its parent's space.
    static eng::SceneObject& Place(eng::SceneObject& parent, const std::string& name, glm::vec2 at,
                                   glm::vec2 size = {100.0f, 100.0f}) {
        eng::SceneObject& object = parent.CreateChild(name);
        auto& transform = object.AddComponent<eng::RectTransform>();
        transform.anchoredPosition = at;
        transform.sizeDelta = size;
        return object;
    }
    // A copy of a shipped card template named after its card id.
    static eng::SceneObject& Card(eng::SceneObject& parent, const std::string& id,
                                  const std::string& path = "Gui_Assets/Prefabs/Card_Toggle_MOBILE") {
        eng::SceneObject* card = eng::Instantiate(path, &parent);
        EXPECT_NE(card, nullptr) << path;
        card->SetName(id);
        return *card;
    }
    static glm::vec3 WorldPosition(eng::SceneObject& object) { return eng::RectTransform::Of(object).GetPosition(); }
    static float Alpha(eng::SceneObject& object) {
        auto* group = object.GetComponent<eng::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    }
    // Frames since the last StartCounting: the first frame after it is frame 1.
    void StartCounting() { firstFrame = kit.Time().frameCount; }
    int Frame() { return static_cast<int>(kit.Time().frameCount - firstFrame); }
    // Ticks at DT until Frame() reaches `frame`.
    void RunTo(int frame) {
        while (Frame() < frame) kit.Tick(DT);
    }

    // A long move of another screen's object by another owner: the stop at
    // the end of each animation must end it too.
    eng::TweenHandle UnrelatedMove() {
        eng::SceneObject& other = Place(*ui, "OtherScreenPanel", {0, 0});
        auto& owner = other.AddComponent<eng::CanvasGroup>();
        return eng::Tweens::MoveBy(owner, other, {500, 0, 0}, 10.0f);
    }

    eng::SceneObject* root = nullptr;
    eng::SceneObject* ui = nullptr;
    std::uint64_t firstFrame = 0;
};

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.z, expected.z, 0.01f) << what;
}

}  // namespace cardanimtest
