#include "app/ScriptRunner.h"

#include <sstream>

#include "engine/object/SceneObject.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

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

        case PlayStep::Kind::Tap: {
            eng::SceneObject* object = FindObjectByPath(runtime, step.argument);
            if (object == nullptr || !object->IsActiveInHierarchy()) {
                End(State::Failed, "'" + step.argument + "' " + (object ? "is not active" : "does not exist"));
            } else {
                // NOTE: the engine has no pointer event system yet, so there is
                // nothing to send a click through.
                End(State::Failed, "tap needs the UI toolkit");
            }
            return false;
        }

        case PlayStep::Kind::Type:
            End(State::Failed, "type needs the UI toolkit");
            return false;

        case PlayStep::Kind::Key:
            End(State::Failed, "key needs the input system");
            return false;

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

}  // namespace app
