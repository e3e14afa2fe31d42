/*
 * Feeds small XML controllers to the reader and checks what comes out: the in-memory definition
 * for good files, the error text for bad ones. Good text goes through ParseController, whose
 * result is read directly, with states, layers and parameters addressed by their position in the
 * file. Bad text goes through TryParseController, which hands back an error to search instead of a
 * controller. The last test takes the route through the resource loader, where a failure shows as
 * a null result and a console entry. No test depends on another.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "tests/kit/AnimTestKit.h"

namespace {

using animtest::ParseController;
using animtest::TryParseController;
using eng::AnimatorConditionMode;
using eng::AnimatorControllerParameterType;
using eng::PropertyKind;

// The order of the elements matters, because the tests below address them by index: parameters run
// Show 0, Full 1, Count 2, Weight 3, and the base layer's states run Appear 0, Idle 1, Show 2.
// Inserting an element in the middle shifts the expected numbers. A parameter and a state are both
// called Show, which is allowed since they are looked up separately.
constexpr const char* CARD = R"(
<controller>
  <parameter name="Show" type="trigger"/>
  <parameter name="Full" type="bool" default="true"/>
  <parameter name="Count" type="int" default="-2"/>
  <parameter name="Weight" type="float" default="0.5"/>
  <layer name="Base Layer" default="Idle">
    <state name="Appear" length="0.5">
      <transition to="Idle" exitTime="1"/>
    </state>
    <state name="Idle" loop="true" speed="2">
      <behaviour type="RecordingBehaviour"/>
      <event time="0" method="Ping"/>
      <event time="0.4" method="TakeInt" int="3" string="x"/>
      <curve path="Panel" component="TestFader" property="alpha">
        <key time="0" value="0"/>
        <key time="1" value="1"/>
      </curve>
      <curve property="color" kind="color"><key time="0" value="1 0 0"/></curve>
      <curve property="active"><key time="0" value="1"/></curve>
      <transition to="Show">
        <condition parameter="Show" mode="if"/>
        <condition parameter="Count" mode="greater" threshold="2"/>
      </transition>
    </state>
    <state name="Show"/>
    <anyState>
      <transition to="Appear" canTransitionToSelf="true">
        <condition parameter="Full" mode="ifNot"/>
      </transition>
    </anyState>
  </layer>
  <layer name="Overlay"><state name="Off"/></layer>
</controller>)";

TEST(ControllerReaderTest, ReadsParametersLayersStatesAndTheirContent) {
    const auto controller = ParseController(CARD);
    // A fatal check, since everything after it dereferences the pointer. The size checks below are
    // fatal for the same reason: they guard the indexing that follows them.
    ASSERT_NE(controller, nullptr);

    ASSERT_EQ(controller->parameters.size(), 4u);
    EXPECT_EQ(controller->parameters[0].type, AnimatorControllerParameterType::Trigger);
    // Defaults of every parameter type are kept as floats, so the bool "true" arrives as 1 and the
    // int "-2" as -2.
    EXPECT_EQ(controller->parameters[1].defaultValue, 1.0f);
    EXPECT_EQ(controller->parameters[2].defaultValue, -2.0f);
    EXPECT_EQ(controller->parameters[3].defaultValue, 0.5f);
    // The lookup answers the position in the file, is sensitive to case, and gives -1 for a name
    // that is not declared.
    EXPECT_EQ(controller->FindParameter("Weight"), 3);
    EXPECT_EQ(controller->FindParameter("weight"), -1);

    ASSERT_EQ(controller->layers.size(), 2u);
    const eng::AnimatorLayerDef& base = controller->layers[0];
    // The layer names Idle as its default. The reader turns that name into an index, which is 1
    // because Appear is written first.
    EXPECT_EQ(base.defaultState, 1u);
    EXPECT_EQ(controller->layers[1].defaultState, 0u);  // the first state when none is named
    // A state is found by its full path, made of layer name, dot and state name, and also by its
    // short name. Both lead to index 2.
    EXPECT_EQ(base.FindState("Base Layer.Show"), 2);
    EXPECT_EQ(base.FindState("Show"), 2);

    const eng::AnimatorStateDef& appear = base.states[0];
    EXPECT_EQ(appear.fullPath, "Base Layer.Appear");
    EXPECT_FLOAT_EQ(appear.length, 0.5f);
    ASSERT_EQ(appear.transitions.size(), 1u);
    // Writing exitTime is what sets this flag. Idle's transition below has conditions and no
    // exitTime, so there it is false.
    EXPECT_TRUE(appear.transitions[0].hasExitTime);
    EXPECT_EQ(appear.transitions[0].destination, 1u);  // a state written after it

    const eng::AnimatorStateDef& idle = base.states[1];
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.speed, 2.0f);
    // Idle writes no length attribute, so this 1 is filled in by the reader.
    EXPECT_FLOAT_EQ(idle.length, 1.0f);
    EXPECT_EQ(idle.behaviours, std::vector<std::string>{"RecordingBehaviour"});
    ASSERT_EQ(idle.events.size(), 2u);
    EXPECT_EQ(idle.events[1].intParameter, 3);
    EXPECT_EQ(idle.events[1].stringParameter, "x");
    ASSERT_EQ(idle.curves.size(), 3u);
    EXPECT_EQ(idle.curves[0].path, "Panel");
    EXPECT_EQ(idle.curves[0].component, "TestFader");
    EXPECT_EQ(idle.curves[1].kind, PropertyKind::Color);
    // The key gives three numbers, "1 0 0". A color accepts that and takes 1 for the alpha it
    // leaves out.
    EXPECT_EQ(std::get<eng::Color>(idle.curves[1].keys[0].value), (eng::Color{1, 0, 0, 1}));
    // A curve on "active" that names no component is recognised as the object's active flag, which
    // steps instead of blending.
    EXPECT_TRUE(idle.curves[2].IsActiveFlag());
    ASSERT_EQ(idle.transitions[0].conditions.size(), 2u);
    EXPECT_FALSE(idle.transitions[0].hasExitTime);
    EXPECT_EQ(idle.transitions[0].conditions[1].mode, AnimatorConditionMode::Greater);
    EXPECT_FLOAT_EQ(idle.transitions[0].conditions[1].threshold, 2.0f);

    ASSERT_EQ(base.anyStateTransitions.size(), 1u);
    EXPECT_TRUE(base.anyStateTransitions[0].canTransitionToSelf);
    EXPECT_EQ(base.anyStateTransitions[0].conditions[0].mode, AnimatorConditionMode::IfNot);
}

TEST(ControllerReaderTest, CurvesInterpolateBetweenKeysAndTheActiveFlagSteps) {
    const auto controller = ParseController(R"(
<controller><layer name="L"><state name="S" length="2">
  <curve property="alpha"><key time="0.5" value="0"/><key time="1.5" value="1"/></curve>
  <curve property="localScale" kind="vector"><key time="0" value="0 0 0"/><key time="2" value="2 4 6"/></curve>
  <curve path="A" property="active"><key time="0" value="0"/><key time="1" value="1"/></curve>
</state></layer></controller>)");
    ASSERT_NE(controller, nullptr);
    const auto& curves = controller->layers[0].states[0].curves;
    EXPECT_FLOAT_EQ(std::get<float>(curves[0].Evaluate(0.0f)), 0.0f);  // held before the first key
    // Time 1.0 lies halfway between the keys at 0.5 and 1.5, so the value is halfway between 0 and
    // 1.
    EXPECT_FLOAT_EQ(std::get<float>(curves[0].Evaluate(1.0f)), 0.5f);
    EXPECT_FLOAT_EQ(std::get<float>(curves[0].Evaluate(9.0f)), 1.0f);  // and after the last
    // Vectors blend per component: half of (2, 4, 6) at half of the 2 seconds. The numbers are
    // exact in binary, so plain equality is enough here.
    EXPECT_EQ(std::get<glm::vec3>(curves[1].Evaluate(1.0f)), glm::vec3(1, 2, 3));
    // Blending between the keys would give 0.99 here. The flag keeps the earlier key's value until
    // the time of the next key is reached, and that time itself already counts as reached.
    EXPECT_FLOAT_EQ(std::get<float>(curves[2].Evaluate(0.99f)), 0.0f);
    EXPECT_FLOAT_EQ(std::get<float>(curves[2].Evaluate(1.0f)), 1.0f);
}

// The message is a fragment that must occur somewhere in the error, not the whole text, so the
// wording around it can change without breaking a case.
struct BadFile {
    const char* xml;
    const char* message;
};

TEST(ControllerReaderTest, MalformedFilesFailWholeWithAMessageNamingThePlace) {
    // Each file breaks a single rule, so that the expected message cannot be hidden by another
    // complaint. The transition to the undeclared state 'T', for example, does have an exit time;
    // without it the rule about conditions and exit times would be broken too. Keep new cases
    // equally narrow.
    const BadFile cases[] = {
        {"<animator/>", "the top element must be <controller>"},
        {"<controller/>", "at least one <layer>"},
        {"<controller><layer name='L'/></controller>", "layer 'L': a layer needs at least one <state>"},
        {"<controller><layer name='L'><state name='S' lenght='1'/></layer></controller>",
         "unknown attribute 'lenght'"},
        {"<controller><layer name='L'><state name='S'><sound/></state></layer></controller>", "unknown element <sound>"},
        {"<controller><layer name='L'><state name='S' length='0'/></layer></controller>",
         "state 'L.S': the length must be above 0"},
        {"<controller><layer name='L'><state name='S' length='fast'/></layer></controller>", "not a number"},
        {"<controller><layer name='L'><state name='S'/><state name='S'/></layer></controller>", "used twice"},
        {"<controller><layer name='L' default='T'><state name='S'/></layer></controller>", "default state 'T'"},
        {"<controller><layer name='L'><state name='S'><transition to='T' exitTime='1'/></state></layer></controller>",
         "transition to 'T': 'T' is not a state"},
        {"<controller><layer name='L'><state name='S'><transition to='S'/></state></layer></controller>",
         "needs a condition or an exit time"},
        {"<controller><layer name='L'><state name='S'><transition to='S'><condition parameter='Go' mode='if'/>"
         "</transition></state></layer></controller>",
         "unknown parameter 'Go'"},
        {"<controller><parameter name='N' type='int'/><layer name='L'><state name='S'><transition to='S'>"
         "<condition parameter='N' mode='if'/></transition></state></layer></controller>",
         "mode 'if' does not apply to the parameter 'N'"},
        {"<controller><parameter name='N' type='int'/><layer name='L'><state name='S'><transition to='S'>"
         "<condition parameter='N' mode='greater'/></transition></state></layer></controller>",
         "needs a 'threshold'"},
        {"<controller><parameter name='N' type='int'/><layer name='L'><state name='S'><transition to='S'>"
         "<condition parameter='N' mode='equals' threshold='1.5'/></transition></state></layer></controller>",
         "not a whole number"},
        {"<controller><parameter name='T' type='toggle'/><layer name='L'><state name='S'/></layer></controller>",
         "type 'toggle'"},
        {"<controller><layer name='L'><state name='S' length='1'><event time='2' method='Ping'/></state></layer>"
         "</controller>",
         "lies outside the state's length"},
        {"<controller><layer name='L'><state name='S'><curve property='alpha'/></state></layer></controller>",
         "at least one <key>"},
        {"<controller><layer name='L'><state name='S'><curve property='p' kind='vector'><key time='0' value='1 2'/>"
         "</curve></state></layer></controller>",
         "is not 3 numbers"},
        {"<controller><layer name='L'><state name='S'><transition to='S' exitTime='1' canTransitionToSelf='true'/>"
         "</state></layer></controller>",
         "unknown attribute 'canTransitionToSelf'"},
    };
    for (const BadFile& bad : cases) {
        auto read = TryParseController(bad.xml);
        // The XML is printed on failure because the loop runs many cases through the same check.
        EXPECT_FALSE(read.Ok()) << bad.xml;
        const std::string& error = read.error;
        // Besides the reason, the error has to carry the prefix with the source's name, so that a
        // user can tell which file is meant.
        EXPECT_NE(error.find("test.controller: "), std::string::npos) << error;
        EXPECT_NE(error.find(bad.message), std::string::npos) << "expected '" << bad.message << "' in: " << error;
    }
}

class ControllerResourceTest : public kit::EngineFixture {};

TEST_F(ControllerResourceTest, ControllersLoadByResourcePathAndBadFilesAreReported) {
    // Files are written with the .controller extension but loaded by a path without it.
    kit.WriteAsset("Animations/Card.controller", "<controller><layer name='Base Layer'><state name='Idle'/></layer></controller>");
    // The elements are never closed, so this fails as XML, before any rule about controllers can
    // apply.
    kit.WriteAsset("Animations/Broken.controller", "<controller><layer name='Base Layer'>");
    auto& resources = kit.Engine().GetResources();

    const auto card = resources.Load<eng::AnimatorController>("Animations/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->layers[0].states[0].fullPath, "Base Layer.Idle");
    // Compares pointers: the second load has to return the same object, not an equal copy.
    EXPECT_EQ(resources.Load<eng::AnimatorController>("Animations/Card"), card);  // cached

    // A file that cannot be read gives null rather than a partly filled controller. The console
    // must name both the resource and the reason.
    EXPECT_EQ(resources.Load<eng::AnimatorController>("Animations/Broken"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("animator controller 'Animations/Broken'"));
    EXPECT_TRUE(kit.Console().Contains("not well-formed XML"));
    // A path with no file behind it also gives null, and the path is reported.
    EXPECT_EQ(resources.Load<eng::AnimatorController>("Animations/Missing"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("'Animations/Missing'"));
}

}  // namespace
