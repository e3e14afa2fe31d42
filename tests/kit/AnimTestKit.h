/*
 * Support for animator tests: components with properties that can be animated by name, a receiver
 * for timed events, a behaviour that journals state changes, and helpers that turn controller XML
 * into a playing animator. The fixture registers these types under the names by which controllers
 * and clips refer to them, so a test starts from XML text and then looks at property values,
 * received calls or the journal. The journal and the registries are static, so the fixture clears
 * them around each test.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ControllerReader.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

// Stand-ins for the components that animators and tweens drive in the game
// (a transform, a canvas group with a colour), a receiver of timed events and
// a recording state behaviour, plus a fixture that registers them.
namespace animtest {

// Exposes two vectors by property name. Both accessors return false for an unknown name, and then
// leave the output or the stored values as they were.
class TestTransform : public eng::Component, public eng::AnimatedProperties {
public:
    glm::vec3 position{0.0f};
    glm::vec3 localScale{1.0f};

    bool GetAnimatedProperty(std::string_view name, eng::PropertyValue& value) const override {
        if (name == POSITION) value = position;
        else if (name == LOCAL_SCALE) value = localScale;
        else return false;
        return true;
    }
    bool SetAnimatedProperty(std::string_view name, const eng::PropertyValue& value) override {
        // get_if gives null when the variant holds another type, so a float or colour offered for
        // a vector is refused before the name is looked at.
        const glm::vec3* vector = std::get_if<glm::vec3>(&value);
        if (vector == nullptr) return false;
        if (name == POSITION) position = *vector;
        else if (name == LOCAL_SCALE) localScale = *vector;
        else return false;
        return true;
    }
};

// The counterpart with two property types: a float and a colour, each with its own name.
class TestFader : public eng::Component, public eng::AnimatedProperties {
public:
    float alpha = 1.0f;
    eng::Color color;

    bool GetAnimatedProperty(std::string_view name, eng::PropertyValue& value) const override {
        if (name == "alpha") value = alpha;
        else if (name == "color") value = color;
        else return false;
        return true;
    }
    bool SetAnimatedProperty(std::string_view name, const eng::PropertyValue& value) override {
        // Name and type are tested together. A colour offered as "alpha" fails both conditions and
        // ends in false, with nothing changed.
        if (name == "alpha" && std::holds_alternative<float>(value)) alpha = std::get<float>(value);
        else if (name == "color" && std::holds_alternative<eng::Color>(value)) color = std::get<eng::Color>(value);
        else return false;
        return true;
    }
};

class EventReceiver : public eng::Component {
public:
    // One line per call in order of arrival, with the argument after a space: TakeInt(5) adds
    // "TakeInt 5".
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void TakeInt(int value) { calls.push_back("TakeInt " + std::to_string(value)); }
    void TakeText(const std::string& text) { calls.push_back("TakeText " + text); }
};

// Records every enter and exit into a journal the test owns.
class RecordingBehaviour : public eng::StateMachineBehaviour {
public:
    // A function-local static, shared by every instance. A test can therefore read the journal
    // without getting hold of the behaviour objects that the animator uses.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo& info, int layer) override {
        // The line is the word, the state's full path and the layer, so an entry on layer 0 ends
        // in " @0".
        Journal().push_back("enter " + info.FullPath() + " @" + std::to_string(layer));
    }
    void OnStateExit(eng::Animator&, const eng::AnimatorStateInfo& info, int layer) override {
        Journal().push_back("exit " + info.FullPath() + " @" + std::to_string(layer));
    }
};

// Overrides nothing and journals nothing; it gives the registry a second type to tell from the
// recording one.
class OtherBehaviour : public eng::StateMachineBehaviour {};

// The controller read from a test text, or the reader's failure.
inline eng::Outcome<std::shared_ptr<eng::AnimatorController>> TryParseController(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        // Broken XML is a mistake in the test itself, so it fails the test here, whereas a
        // controller that the reader refuses is just returned as a failure for the caller to
        // inspect.
        ADD_FAILURE() << "test XML is not well-formed: " << parsed.description();
        return eng::Outcome<std::shared_ptr<eng::AnimatorController>>::Failure("not well-formed");
    }
    return eng::ReadController(document, "test.controller");
}

// A controller the test expects to read; a failure fails the test.
inline std::shared_ptr<const eng::AnimatorController> ParseController(std::string_view xml) {
    auto read = TryParseController(xml);
    if (!read) ADD_FAILURE() << read.error;
    // After a failure this returns null and the test runs on, because ADD_FAILURE does not stop
    // it.
    return read.ValueOr(nullptr);
}

class AnimFixture : public kit::EngineFixture {
protected:
    void SetUp() override {
        // Cleared before registering, so that nothing left from earlier tests mixes with the names
        // added below.
        ResetRegistries();
        eng::RegisterAnimComponents();
        eng::ComponentRegistry::Register<TestTransform>("TestTransform");
        eng::ComponentRegistry::Register<TestFader>("TestFader");
        eng::ComponentRegistry::Register<EventReceiver>("EventReceiver");
        eng::StateBehaviourRegistry::Register<RecordingBehaviour>("RecordingBehaviour");
        eng::StateBehaviourRegistry::Register<OtherBehaviour>("OtherBehaviour");
        // The name is what a timed event carries; the member pointer fixes both the receiving
        // component type and the kind of argument.
        eng::AnimationEventMethods::Register("Ping", &EventReceiver::Ping);
        eng::AnimationEventMethods::Register("TakeInt", &EventReceiver::TakeInt);
        eng::AnimationEventMethods::Register("TakeText", &EventReceiver::TakeText);
    }
    void TearDown() override {
        // The base teardown goes first, while the behaviours and event methods are still
        // registered. Clearing the journal afterwards also removes lines added during that
        // teardown.
        kit::EngineFixture::TearDown();
        ResetRegistries();
    }
    // Covers the state behaviours, the event methods and the journal. Component registrations are
    // not touched here.
    static void ResetRegistries() {
        eng::StateBehaviourRegistry::Reset();
        eng::AnimationEventMethods::Reset();
        RecordingBehaviour::Journal().clear();
    }

    // An object in the active scene with an animator playing the controller.
    eng::Animator& MakeAnimator(std::string_view xml, std::string name = "Panel") {
        eng::SceneObject& object = eng::CreateObject(std::move(name));
        eng::Animator& animator = object.AddComponent<eng::Animator>();
        // The controller is null if the XML could not be read; the failure has been recorded by
        // then.
        animator.SetController(ParseController(xml));
        return animator;
    }

    std::vector<std::string>& Journal() { return RecordingBehaviour::Journal(); }
};

}  // namespace animtest
