#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <glm/vec4.hpp>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"
#include "engine/world3d/WorldCanvas.h"

namespace app {

eng::SceneObject* FindObjectByPath(eng::Runtime& runtime, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    std::vector<eng::Scene*> scenes = runtime.Scenes().GetLoadedScenes();
    scenes.push_back(&runtime.Scenes().PersistentScene());
    for (eng::Scene* scene : scenes) {
        for (eng::SceneObject* root : scene->GetRootObjects()) {
            if (root->Name() != rootName) continue;
            if (slash == std::string::npos) return root;
            if (eng::SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

namespace {

bool IsSelfOrBelow(const eng::SceneObject& object, const eng::SceneObject& top) {
    for (const eng::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at == &top) return true;
    }
    return false;
}

// The outermost canvas above the object (itself included), which decides
// whether its rectangle is laid out on the screen or placed in the world.
const eng::Canvas* RootCanvasOf(const eng::SceneObject& object) {
    const eng::Canvas* root = nullptr;
    for (const eng::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<eng::Canvas>()) root = canvas;
    }
    return root;
}

}  // namespace

std::optional<glm::vec2> ScriptRunner::SeenThrough(const eng::Camera& camera, glm::vec3 world,
                                                   const std::string& path) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    if (!(screen.z > 0.0f)) {
        End(State::Failed, "'" + path + "' is behind the camera");
        return std::nullopt;
    }
    // Off the picture nothing can be tapped; where it lies tells the
    // script's author which way to turn the camera.
    const glm::vec2 size = camera.PixelSize();
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y) {
        std::ostringstream why;
        why << "'" << path << "' is off the screen at " << std::lround(screen.x) << "," << std::lround(screen.y);
        End(State::Failed, why.str());
        return std::nullopt;
    }
    return glm::vec2(screen);
}

std::optional<glm::vec2> ScriptRunner::ScreenPointOf(const eng::SceneObject& object, const std::string& path) {
    const auto* rect = object.GetComponent<eng::RectTransform>();
    const auto* transform = object.GetComponent<eng::Transform>();
    const eng::Canvas* canvas = RootCanvasOf(object);
    // On a canvas placed in the world (a card, a marker) a UI object is
    // where its rectangle's centre shows through the camera that casts that
    // canvas's rays.
    if (rect != nullptr && canvas != nullptr && canvas->IsWorldSpace()) {
        const eng::Camera* camera = eng::WorldCanvas::EventCamera(*canvas);
        if (camera == nullptr) {
            End(State::Failed, "no camera shows '" + path + "'");
            return std::nullopt;
        }
        const glm::vec3 centre(rect->GetWorldRect().Center(), rect->GetPosition().z);
        const glm::vec3 world = glm::vec3(eng::WorldCanvas::UiToWorldMatrix(*canvas) * glm::vec4(centre, 1.0f));
        return SeenThrough(*camera, world, path);
    }
    // On a screen canvas it is where its rectangle is laid out.
    if (rect != nullptr && (canvas != nullptr || transform == nullptr)) return rect->GetWorldRect().Center();
    // An object of the 3D world (one that holds its canvas below it too) is
    // where its position shows through the main camera.
    if (transform != nullptr) {
        const eng::Camera* camera = eng::Camera::Main();
        if (camera == nullptr) {
            End(State::Failed, "no camera shows '" + path + "'");
            return std::nullopt;
        }
        return SeenThrough(*camera, transform->GetPosition(), path);
    }
    End(State::Failed, "'" + path + "' is neither a UI object nor in the world");
    return std::nullopt;
}

ScriptRunner::ScriptRunner(PlayScript script, const ConsoleTap& console)
    : script(std::move(script)), console(console) {}

std::string ScriptRunner::CurrentStepName() const {
    if (next >= script.steps.size()) return "";
    const PlayStep& step = script.steps[next];
    return "step " + std::to_string(next + 1) + " (line " + std::to_string(step.line) + ": " + step.source + ")";
}

void ScriptRunner::End(State end, const std::string& why) {
    state = end;
    message = CurrentStepName() + ": " + why;
}

ScriptRunner::State ScriptRunner::Update(eng::Runtime& runtime) {
    while (state == State::Running) {
        if (next >= script.steps.size()) {
            state = State::Succeeded;
            break;
        }
        const double now = runtime.time.unscaledTime;
        if (!stepStarted) {
            stepStarted = true;
            stepStart = now;
        }
        if (!RunStep(script.steps[next], runtime, now - stepStart)) break;
        ++next;
        stepStarted = false;
        inputPhase = 0;
    }
    return state;
}

bool ScriptRunner::RunStep(const PlayStep& step, eng::Runtime& runtime, double elapsed) {
    // Frame times are sums of floats; a hair of tolerance keeps "wait 1" at 60 frames of 1/60.
    constexpr double EPSILON = 1e-6;
    switch (step.kind) {
        case PlayStep::Kind::Wait:
            return elapsed + EPSILON >= step.seconds;

        case PlayStep::Kind::WaitActive: {
            eng::SceneObject* object = FindObjectByPath(runtime, step.argument);
            if (object != nullptr && object->IsActiveInHierarchy()) return true;
            if (elapsed + EPSILON >= step.seconds) {
                std::ostringstream why;
                why << "timed out after " << step.seconds << " s: '" << step.argument << "' "
                    << (object == nullptr ? "does not exist" : "is not active");
                End(State::TimedOut, why.str());
            }
            return false;
        }

        case PlayStep::Kind::WaitInactive: {
            // A missing object is not taken for a hidden one: a wrong path would pass.
            eng::SceneObject* object = FindObjectByPath(runtime, step.argument);
            if (object != nullptr && !object->IsActiveInHierarchy()) return true;
            if (elapsed + EPSILON >= step.seconds) {
                std::ostringstream why;
                why << "timed out after " << step.seconds << " s: '" << step.argument << "' "
                    << (object == nullptr ? "does not exist" : "is still active");
                End(State::TimedOut, why.str());
            }
            return false;
        }

        case PlayStep::Kind::WaitLog: {
            const auto& lines = console.Lines();
            for (std::size_t i = logCursor; i < lines.size(); ++i) {
                if (lines[i].find(step.argument) != std::string::npos) {
                    logCursor = i + 1;
                    return true;
                }
            }
            if (elapsed + EPSILON >= step.seconds) {
                std::ostringstream why;
                why << "timed out after " << step.seconds << " s: no console line holds \"" << step.argument << "\"";
                End(State::TimedOut, why.str());
            }
            return false;
        }

        case PlayStep::Kind::WaitText: {
            // The object's own text or the first of its descendants', hidden ones
            // included: a hidden gauge keeps its count.
            eng::SceneObject* object = FindObjectByPath(runtime, step.argument);
            const eng::Text* shown = object == nullptr ? nullptr : object->GetComponentInChildren<eng::Text>(true);
            if (shown != nullptr && shown->text == step.second) return true;
            if (elapsed + EPSILON >= step.seconds) {
                std::ostringstream why;
                why << "timed out after " << step.seconds << " s: '" << step.argument << "' ";
                if (object == nullptr) {
                    why << "does not exist";
                } else if (shown == nullptr) {
                    why << "shows no text";
                } else {
                    why << "reads \"" << shown->text << "\", not \"" << step.second << "\"";
                }
                End(State::TimedOut, why.str());
            }
            return false;
        }

        case PlayStep::Kind::Tap:
            return Tap(step.argument, Pointer::Mouse, runtime);

        case PlayStep::Kind::Drag:
            return Drag(step.argument, step.second, Pointer::Mouse, runtime);

        case PlayStep::Kind::TouchTap:
            return Tap(step.argument, Pointer::Finger, runtime);

        case PlayStep::Kind::TouchDrag:
            return Drag(step.argument, step.second, Pointer::Finger, runtime);

        case PlayStep::Kind::Type:
            return Type(step.argument);

        case PlayStep::Kind::Key:
            return Key(step.argument);

        case PlayStep::Kind::Seed:
            runtime.SetRandomSource(std::make_unique<eng::SystemRandomSource>(step.seed));
            return true;

        case PlayStep::Kind::Screenshot: {
            // Headless there is no camera; that is reported and the script goes on.
            auto written = eng::ScreenCapture::CaptureToFile(step.argument);
            if (written) {
                eng::Console::Info("screenshot written to " + step.argument);
            } else {
                eng::Console::Warning("screenshot " + step.argument + " not taken: " + written.error);
            }
            return true;
        }
    }
    return true;
}

bool ScriptRunner::InputDelivered() {
    // NOTE: the input state hands over at most one change per button or key
    // in a frame, so a press and its release injected together are seen in
    // two frames; the step is over once nothing it injected is left waiting.
    return !eng::Input::State().HasPendingEvents();
}

void ScriptRunner::Press(Pointer pointer, glm::vec2 at) {
    eng::InputState& input = eng::Input::State();
    if (pointer == Pointer::Mouse) {
        input.PressMouseButton(0);
    } else {
        input.TouchDown(FINGER, at);
    }
}

void ScriptRunner::MoveTo(Pointer pointer, glm::vec2 to) {
    eng::InputState& input = eng::Input::State();
    if (pointer == Pointer::Mouse) {
        input.MoveMouse(to);
    } else {
        input.TouchMove(FINGER, to);
    }
}

void ScriptRunner::Release(Pointer pointer) {
    eng::InputState& input = eng::Input::State();
    if (pointer == Pointer::Mouse) {
        input.ReleaseMouseButton(0);
    } else {
        input.TouchUp(FINGER);
    }
}

bool ScriptRunner::Tap(const std::string& path, Pointer pointer, eng::Runtime& runtime) {
    eng::InputState& input = eng::Input::State();
    if (inputPhase == 0) {
        if (eng::EventSystem::Current() == nullptr) {
            End(State::Failed, "no event system is running to deliver the tap");
            return false;
        }
        // A screen point taps whatever lies there, as a player taps beside the objects of a screen.
        if (std::optional<glm::vec2> point = ParseScreenPoint(path)) {
            if (eng::Raycaster::Raycast(*point).object.Get() == nullptr) {
                End(State::Failed, "nothing at " + path + " takes the pointer");
                return false;
            }
            tapAt = *point;
            if (pointer == Pointer::Mouse) input.MoveMouse(*point);
            inputPhase = 1;
            return false;
        }
        eng::SceneObject* object = FindObjectByPath(runtime, path);
        if (object == nullptr || !object->IsActiveInHierarchy()) {
            End(State::Failed, "'" + path + "' " + (object ? "is not active" : "does not exist"));
            return false;
        }
        const std::optional<glm::vec2> centre = ScreenPointOf(*object, path);
        if (!centre) return false;
        const glm::vec2 tapPoint = *centre;
        // A tap on whatever lies over the object would press that instead and
        // the script would carry on as if the object had been tapped.
        eng::SceneObject* hit = eng::Raycaster::Raycast(tapPoint).object.Get();
        if (hit == nullptr) {
            End(State::Failed, "nothing at the centre of '" + path + "' takes the pointer");
            return false;
        }
        if (!IsSelfOrBelow(*hit, *object)) {
            End(State::Failed, "'" + path + "' is covered by '" + hit->GetFullPath() + "'");
            return false;
        }
        // The mouse arrives over the object in one frame, then presses and
        // releases; a finger has no hover and goes down there at once.
        tapAt = tapPoint;
        if (pointer == Pointer::Mouse) input.MoveMouse(tapPoint);
        inputPhase = 1;
        return false;
    }
    if (inputPhase == 1) {
        if (!InputDelivered()) return false;
        Press(pointer, tapAt);
        Release(pointer);
        inputPhase = 2;
        return false;
    }
    return InputDelivered();
}

std::optional<glm::vec2> ScriptRunner::DragEnd(const std::string& end, bool pressedThere, eng::Runtime& runtime) {
    if (std::optional<glm::vec2> point = ParseScreenPoint(end)) return point;
    eng::SceneObject* object = FindObjectByPath(runtime, end);
    if (object == nullptr || !object->IsActiveInHierarchy()) {
        End(State::Failed, "'" + end + "' " + (object ? "is not active" : "does not exist"));
        return std::nullopt;
    }
    const std::optional<glm::vec2> found = ScreenPointOf(*object, end);
    if (!found) return std::nullopt;
    const glm::vec2 centre = *found;
    // Only where the press lands matters: the drag may end over anything.
    if (pressedThere) {
        eng::SceneObject* hit = eng::Raycaster::Raycast(centre).object.Get();
        if (hit != nullptr && !IsSelfOrBelow(*hit, *object)) {
            End(State::Failed, "'" + end + "' is covered by '" + hit->GetFullPath() + "'");
            return std::nullopt;
        }
    }
    return centre;
}

bool ScriptRunner::Drag(const std::string& from, const std::string& to, Pointer pointer, eng::Runtime& runtime) {
    eng::InputState& input = eng::Input::State();
    if (inputPhase == 0) {
        if (eng::EventSystem::Current() == nullptr) {
            End(State::Failed, "no event system is running to deliver the drag");
            return false;
        }
        const std::optional<glm::vec2> start = DragEnd(from, true, runtime);
        if (!start) return false;
        const std::optional<glm::vec2> end = DragEnd(to, false, runtime);
        if (!end) return false;
        dragFrom = *start;
        dragTo = *end;
        if (pointer == Pointer::Mouse) input.MoveMouse(dragFrom);
        inputPhase = 1;
        return false;
    }
    if (!InputDelivered()) return false;
    // Phase 1 presses; phase 2 nudges the pointer 30 px along the way,
    // as a hand starts a drag, so what tells a drag from a tap by a short move
    // sees it while the pointer is still over the pressed object; phases 3 to
    // DRAG_MOVES + 2 move one part of the way each, in frames of their own;
    // the last one releases.
    constexpr int DRAG_MOVES = 4;
    constexpr float DRAG_NUDGE = 30.0f;
    if (inputPhase == 1) {
        Press(pointer, dragFrom);
    } else if (inputPhase == 2) {
        const glm::vec2 way = dragTo - dragFrom;
        const float length = std::sqrt(way.x * way.x + way.y * way.y);
        const float along = length > 0.0f ? std::min(1.0f, DRAG_NUDGE / length) : 0.0f;
        MoveTo(pointer, dragFrom + way * along);
    } else if (inputPhase <= DRAG_MOVES + 2) {
        const float along = static_cast<float>(inputPhase - 2) / static_cast<float>(DRAG_MOVES);
        MoveTo(pointer, dragFrom + (dragTo - dragFrom) * along);
    } else if (inputPhase == DRAG_MOVES + 3) {
        Release(pointer);
    } else {
        return true;
    }
    ++inputPhase;
    return false;
}

bool ScriptRunner::Type(const std::string& text) {
    if (inputPhase == 0) {
        eng::EventSystem* events = eng::EventSystem::Current();
        eng::SceneObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
        if (selected == nullptr) {
            End(State::Failed, "nothing is selected to type into");
            return false;
        }
        // Only an input field that has the focus reads typed text; anything
        // else would let the text vanish while the script went on.
        const eng::InputField* field = selected->GetComponent<eng::InputField>();
        if (field == nullptr || !field->IsFocused()) {
            End(State::Failed, "'" + selected->GetFullPath() + "' is selected and takes no typed text");
            return false;
        }
        eng::Input::State().TypeText(text);
        inputPhase = 1;
        return false;
    }
    return InputDelivered();
}

bool ScriptRunner::Key(const std::string& name) {
    if (inputPhase == 0) {
        // The parser accepts key names only.
        const eng::KeyCode key = eng::KeyCodeFromName(name).value_or(eng::KeyCode::None);
        eng::Input::State().PressKey(key);
        eng::Input::State().ReleaseKey(key);
        inputPhase = 1;
        return false;
    }
    return InputDelivered();
}

}  // namespace app
