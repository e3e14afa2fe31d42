#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "tests/kit/ShellFixture.h"
#include "world/DioramaManager.h"
#include "world/EnvironmentManager.h"

namespace dioramas {

using Journal = std::vector<std::string>;

// The environment manager with its screen switches noted.
struct RecordingEnvironment : jyr::managers::EnvironmentManager {
    explicit RecordingEnvironment(Journal& journal) : journal(journal) {}
    void SetVisiblityDioramasContainer(bool visibility, bool openCloseDiorama) override;
    Journal& journal;
};

// The shipped menu, user-interface and building scenes in their slots with
// the views bound, the sample city's data, and the diorama manager set up
// as a launch does. The connectivity check has no service behind it: a test
// answers it by raising the backend's success event, as the check does.
class DioramaTest : public testing_support::ShellFixture {
protected:
    DioramaTest();
    void TearDown() override;

    // A diorama scene with a root and an orbit camera rig, under that name.
    void WriteDiorama(const std::string& name);
    void AnswerConnectionCheck();
    // Opens the diorama and runs the chain until it is on screen.
    void OpenAndShow(const std::string& id);
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);
    // Scene loads and unloads of the engine, in order ("loaded X", "unloaded X").
    Journal SceneEvents() const { return sceneEvents; }
    bool Loaded(const std::string& name);
    bool MapShown() const;
    bool FadeShown() const;
    Journal Taken();

    Journal journal;
    Journal sceneEvents;
    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    jyr::managers::SceneManager* scenes = nullptr;
    jyr::managers::DioramaManager* dioramas = nullptr;
    RecordingEnvironment* environment = nullptr;
    eng::SceneObject* ui = nullptr;
    eng::SceneObject* menu = nullptr;
    eng::SceneObject* buildings = nullptr;
};

}  // namespace dioramas
