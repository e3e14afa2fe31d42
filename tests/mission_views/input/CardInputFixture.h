#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Connection.h"
#include "mission_views/InteractionCardView.h"
#include "tests/kit/UiDriver.h"

namespace inputtest {

using Journal = std::vector<std::string>;

// A 1920 x 1080 canvas on which the tests place cards and slots, and frame
// scripts that play the pointer through the engine's input state with a
// fixed, simulated frame time.
class CardInputTest : public kit::UiFixture {
protected:
    static constexpr float DT = 0.1f;

    CardInputTest();
    ~CardInputTest() override;

    // A 200 x 300 card whose bottom-left corner lies at `min`, its visual in a
    // "Card_Toggle" child with a shared-transparency group.
    eng::SceneObject& MakeCard(const std::string& name, glm::vec2 min);
    // A 300 x 400 object with an image whose bottom-left corner lies at `min`.
    eng::SceneObject& MakeBox(const std::string& name, glm::vec2 min);
    static glm::vec2 Centre(eng::SceneObject& object);

    // Writes "<name>.<event>" for the seven card events into the journal.
    void Record(const std::string& name, jyr::views::InteractionCardView& card);

    // One frame after the pointer (mouse, or finger 0 with `touch`) moved,
    // went down or went up; the mouse first moves to a press in a frame of its own.
    void MoveTo(glm::vec2 point);
    void Press(glm::vec2 point);
    void Release();
    void Frames(int count) { kit.Frames(count, DT); }

    bool touch = false;
    Journal journal;
    eng::SceneObject* canvas = nullptr;

private:
    glm::vec2 pointer{0.0f};
    std::vector<eng::Connection> recordings;
};

}  // namespace inputtest
