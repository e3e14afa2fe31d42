#pragma once

#include <memory>
#include <string>

#include "core/utils/SceneObjectHierarchy.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "tests/kit/MarevoFixture.h"

namespace testing_support {

// The shipped assets and helpers to build or load the little trees the
// shell's views and helpers bind.
class ShellFixture : public MarevoFixture {
protected:
    ShellFixture() { UseShippedScenes(); }

    // The object at the path below `root`, created with its ancestors when missing.
    static eng::SceneObject& At(eng::SceneObject& root, const std::string& path) {
        eng::SceneObject* node = &root;
        std::size_t begin = 0;
        while (begin <= path.size()) {
            std::size_t end = path.find('/', begin);
            if (end == std::string::npos) end = path.size();
            const std::string name = path.substr(begin, end - begin);
            eng::SceneObject* child = node->FindChild(name);
            node = child ? child : &node->CreateChild(name);
            begin = end + 1;
        }
        return *node;
    }

    // An animator playing one of the shipped controllers.
    static eng::Animator& AnimatorOn(eng::SceneObject& object, const std::string& controller) {
        const bool active = object.IsActiveSelf();
        object.SetActive(false);
        eng::Animator& animator = object.AddComponent<eng::Animator>();
        animator.controllerPath = controller;
        object.SetActive(active);
        return animator;
    }
    static std::string StateOf(const eng::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).ShortName();
    }

    // Loads a shipped scene next to the others and answers its root object.
    eng::SceneObject& LoadScene(const std::string& name) {
        auto operation = kit.Engine().Scenes().LoadSceneAsync(name);
        EXPECT_TRUE(kit.UpdateUntil(60, [&] { return operation->IsDone(); }));
        return *kit.Engine().Scenes().GetSceneByName(name)->GetRootObjects().front();
    }
    static std::unique_ptr<jyr::utils::SceneObjectHierarchy> Snapshot(eng::SceneObject& root) {
        return std::make_unique<jyr::utils::SceneObjectHierarchy>(root, 100, '/');
    }
};

}  // namespace testing_support
