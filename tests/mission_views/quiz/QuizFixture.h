#pragma once

#include <string>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "mission_views/QteView.h"
#include "tests/kit/MissionTestKit.h"
#include "tests/kit/UiDriver.h"

namespace quiztest {

// The registry with the shipped phone user-interface scene at 1920 x 1080,
// the view registry's quiz view bound to it, and a driver that taps through
// the event system.
class QuizFixture : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = LoadShippedUiScene();
        ASSERT_NE(root, nullptr);
        views = jyr::managers::GlobalViewsManager::Instance();
        ASSERT_NE(views, nullptr);
        quiz = views->qteView.Get();
        ASSERT_NE(quiz, nullptr);
        // Bound as the view registry binds it when the scene has loaded.
        jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
        quiz->Bind(hierarchy);
        // The start-up's fade has gone by the time a quiz shows.
        if (eng::SceneObject* fading = root->FindChild("Canvas/UI/Fading")) fading->SetActive(false);
        quiz->OnEndTimer.Add(eng::HandlerKey::Explicit(this, 1), [this] { ++timerEnds; }).Release();
        quiz->OnEndAnimationAnswer.Add(eng::HandlerKey::Explicit(this, 2), [this] { ++answerEnds; }).Release();
        quiz->OnEndAnimation.Add(eng::HandlerKey::Explicit(this, 3), [this] { ++scoreEnds; }).Release();
        quiz->OnNext.Add(eng::HandlerKey::Explicit(this, 4), [this] { ++nexts; }).Release();
        quiz->PlayFX
            .Add(eng::HandlerKey::Explicit(this, 5),
                 [this](jyr::managers::Sounds id, bool loop) {
                     sounds.push_back(std::to_string(static_cast<int>(id)) + (loop ? " loop" : ""));
                 })
            .Release();
    }

    void TearDown() override {
        MissionRulesTest::TearDown();
        jyr::managers::GlobalViewsManager::Reset();
    }

    static std::vector<std::string> Ids(int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back(std::string(1, static_cast<char>('A' + i)));
        return ids;
    }
    static std::vector<jyr::views::LocString> Texts(int count) {
        std::vector<jyr::views::LocString> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back({"Answer " + std::to_string(i + 1), "ANSWER_" + std::to_string(i)});
        return texts;
    }

    // Shows a quiz of `count` answers A, B, ... and runs its appearance.
    void Show(int count, float seconds = 10.0f, int score = 150) {
        quiz->InitData("Mission1", {"Where does the family sleep?", "QTE_7"}, seconds, Ids(count), Texts(count), score);
        quiz->SetTimerPlay(true);
        kit.RunFor(0.5);
    }

    eng::SceneObject& Object(const std::string& path) { return *root->RequireChild(path); }
    // A path the driver finds: from the top of the scene.
    std::string Slot(int index) const { return "UIScene/Canvas/UI/QTE/Popup/Content/" + SlotName(index); }
    std::string SlotName(int index) const { return quiz->qteChoiceTemplateGO[static_cast<std::size_t>(index)]->Name(); }
    std::vector<std::string> Errors() { return kit.Log().Texts(jyr::utils::LogCategory::ERROR); }

    eng::SceneObject* root = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    jyr::views::QteView* quiz = nullptr;
    kit::UiDriver ui{kit};
    int timerEnds = 0, answerEnds = 0, scoreEnds = 0, nexts = 0;
    std::vector<std::string> sounds;
};

}  // namespace quiztest
