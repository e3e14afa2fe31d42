#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "mission_views/MissionGameBoardView.h"
#include "tests/kit/ShellFixture.h"
#include "tests/kit/UiDriver.h"

namespace boards_test {

// The shipped phone user-interface scene at 1920 x 1080 with the game boards
// view on "Views", bound to it as the view registry binds it (Bind() may be
// called after a test has changed the scene), and cards copied from the
// shipped hand template.
class GameBoardsTest : public testing_support::ShellFixture {
protected:
    static inline const std::string BOARDS = "Canvas/UI/GameBoards";

    GameBoardsTest() {
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = &LoadScene("UIScene_Mobile");
        view = &eng::CreateObject("Views").AddComponent<jyr::views::MissionGameBoardView>();
        // The start-up's fade has gone by the time a mission is played.
        Object("Canvas/UI/Fading").SetActive(false);
    }

    void Bind() {
        auto snapshot = Snapshot(*root);
        view->Bind(*snapshot);
    }

    // The object at a path of the scene; fails the test when it is not there.
    eng::SceneObject& Object(const std::string& path) {
        eng::SceneObject* found = root->FindChild(path);
        if (found == nullptr) ADD_FAILURE() << "no object at " << path;
        return found ? *found : *root;
    }
    static std::string BoardPath(int board) { return BOARDS + "/GameBoardx" + std::to_string(board); }
    static std::string SlotPath(int board, int slot) {
        return BoardPath(board) + "/Content/CardsContainer/CardContainer" + std::to_string(slot);
    }
    eng::SceneObject& Slot(int board, int slot) { return Object(SlotPath(board, slot)); }

    // A hand-size item card named by its id, as the hand deals it.
    eng::SceneObject& NewCard(const std::string& id, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* card = eng::Instantiate(jyr::utils::UIConsts::GAME_CARD_TEMPLATE_PATH, parent);
        if (card == nullptr) {
            ADD_FAILURE() << "the hand's card template did not instantiate";
            return parent ? parent->CreateChild(id) : eng::CreateObject(id);
        }
        card->SetName(id);
        return *card;
    }
    // The card with an animator that knows where a card stands (the template's
    // own one when it carries one).
    eng::SceneObject& NewAnimatedCard(const std::string& id) {
        eng::SceneObject& card = NewCard(id);
        if (card.GetComponent<eng::Animator>() == nullptr) {
            const std::filesystem::path controller = kit.AssetsRoot() / "Animations" / "TestCardPlaces.controller";
            std::ofstream(controller) << R"(<?xml version="1.0" encoding="UTF-8"?>
<controller>
  <parameter name="InDeck" type="trigger"/>
  <parameter name="OnGameBoard" type="trigger"/>
  <layer name="Base Layer" default="InDeck">
    <state name="InDeck" length="0.25"/>
    <state name="OnGameBoard" length="0.25"/>
    <anyState>
      <transition to="InDeck" canTransitionToSelf="true"><condition parameter="InDeck" mode="if"/></transition>
      <transition to="OnGameBoard" canTransitionToSelf="true"><condition parameter="OnGameBoard" mode="if"/></transition>
    </anyState>
  </layer>
</controller>
)";
            AnimatorOn(card, "Animations/TestCardPlaces");
        }
        return card;
    }

    std::string StateAt(const std::string& path) {
        auto* animator = Object(path).GetComponent<eng::Animator>();
        return animator ? StateOf(*animator) : "(no animator)";
    }
    static std::vector<std::string> Names(const std::vector<eng::SceneObject*>& objects) {
        std::vector<std::string> names;
        for (const eng::SceneObject* object : objects) names.push_back(object->Name());
        return names;
    }
    static std::vector<std::string> ChildNames(const eng::SceneObject& parent) {
        std::vector<std::string> names;
        for (const eng::SceneObject* child : parent.GetChildren()) names.push_back(child->Name());
        return names;
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> errors = kit.Log().Texts(jyr::utils::LogCategory::ERROR);
        for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) errors.push_back(line);
        return errors;
    }
    std::size_t ErrorsContaining(const std::string& text) {
        std::size_t count = 0;
        for (const std::string& line : Errors()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    eng::SceneObject* root = nullptr;
    jyr::views::MissionGameBoardView* view = nullptr;
    kit::UiDriver ui{kit};
};

}  // namespace boards_test
