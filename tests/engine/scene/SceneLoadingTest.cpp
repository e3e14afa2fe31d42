/*
 * Loads and unloads scene files through the scene system, and checks what ends up in the world,
 * when, and with which errors. A test writes its scene text as an asset, asks for an asynchronous
 * load or unload and runs frames until the returned operation is done. Loading is spread over
 * frames by objectsPerFrame, and a scene joins the world only once it is complete. A bad file must
 * leave nothing behind except one clear error. The Settings component, registered in SetUp, holds
 * the field kinds the files are read into.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Find.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::LoadSceneMode;
using eng::Ref;
using eng::Scene;
using eng::SceneObject;
using Journal = std::vector<std::string>;

// Scene files write an enum field as its number, so these values are part of the file format: 1 is
// read as Busy.
enum class Mood { Calm = 0, Busy = 1 };

// A component with one field of every kind the files can hold.
struct Settings : eng::Component {
    std::string title;
    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    Mood mood = Mood::Calm;
    glm::vec3 offset{0.0f};
    eng::Color tint;
    std::vector<std::string> tags;
    Ref<SceneObject> target;
    Ref<Settings> peer;
    std::vector<Ref<SceneObject>> links;
    // Records whether target was already resolved when Awake ran. It is not registered as a field,
    // so a file cannot set it.
    bool awokeWithTarget = false;
    void Awake() override { awokeWithTarget = static_cast<bool>(target); }
};

// The body is placed inside the <scene> element as it stands, without escaping, so callers must
// pass well-formed markup.
std::string SceneText(const std::string& body) { return "<?xml version=\"1.0\"?>\n<scene>\n" + body + "</scene>\n"; }

// Makes flat root objects numbered from 0: Objects("Big", 2) gives Big0 and Big1.
std::string Objects(const std::string& prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "<object name=\"" + prefix + std::to_string(i) + "\"/>";
    return text;
}

// Objects nested `depth` deep: Level1 holds Level2, and so on.
std::string Nested(std::size_t depth) {
    std::string text;
    for (std::size_t i = 1; i <= depth; ++i) text += "<object name=\"Level" + std::to_string(i) + "\">";
    // The closing tags come after all the opening ones, which is what puts each object inside the
    // one before it.
    for (std::size_t i = 0; i < depth; ++i) text += "</object>";
    return text;
}

class SceneLoadingTest : public kit::EngineFixture {
protected:
    // Registration must come before a load, because component types and fields in a scene file are
    // looked up by these names.
    void SetUp() override {
        eng::ComponentRegistry::Register<Settings>("Settings")
            .Field("title", &Settings::title)
            .Field("count", &Settings::count)
            .Field("speed", &Settings::speed)
            .Field("flag", &Settings::flag)
            .Field("mood", &Settings::mood)
            .Field("offset", &Settings::offset)
            .Field("tint", &Settings::tint)
            .Field("tags", &Settings::tags)
            .Field("target", &Settings::target)
            .Field("peer", &Settings::peer)
            .Field("links", &Settings::links);
    }
    eng::SceneSystem& Scenes() { return kit.Engine().Scenes(); }
};

TEST_F(SceneLoadingTest, TwoAdditiveLoadsProgressOverFramesAndFinishInFinishOrder) {
    // With ten objects a frame, the 40 of Big need at least four frames of building, while the 5
    // of Small fit into one.
    Scenes().objectsPerFrame = 10;
    kit.WriteAsset("scenes/Big.scene", SceneText(Objects("Big", 40)));
    kit.WriteAsset("scenes/Small.scene", SceneText(Objects("Small", 5)));
    Journal finished;
    Scenes().sceneLoaded.Add(eng::HandlerKey::Explicit(this),
                             [&](Scene& scene, LoadSceneMode) { finished.push_back("loaded " + scene.Name()); }).Release();

    auto big = Scenes().LoadSceneAsync("Big");
    auto small = Scenes().LoadSceneAsync("Small");
    big->completed.Add(eng::HandlerKey::Explicit(this), [&](eng::SceneLoadOperation& op) {
        finished.push_back("completed " + op.SceneName());
    }).Release();
    small->completed.Add(eng::HandlerKey::Explicit(this), [&](eng::SceneLoadOperation& op) {
        finished.push_back("completed " + op.SceneName());
    }).Release();
    // No frame has run since the request, so nothing has been read or built yet.
    EXPECT_FLOAT_EQ(big->Progress(), 0.0f);

    std::vector<float> bigProgress;
    // The condition also samples the progress each time it is asked, including the last time, when
    // the load is done.
    ASSERT_TRUE(kit.UpdateUntil(20, [&] {
        bigProgress.push_back(big->Progress());
        return big->IsDone();
    }));
    EXPECT_TRUE(std::is_sorted(bigProgress.begin(), bigProgress.end()));
    // More than four samples show that the load was spread over frames and not done in one go.
    EXPECT_GT(bigProgress.size(), 4u);
    EXPECT_FLOAT_EQ(big->Progress(), 1.0f);
    // Small was requested second but finishes first. For each scene, sceneLoaded is raised before
    // the completed event of its own operation.
    EXPECT_EQ(finished, (Journal{"loaded Small", "completed Small", "loaded Big", "completed Big"}));
    EXPECT_TRUE(big->Succeeded());
    EXPECT_EQ(Scenes().GetLoadedScenes().size(), 3u);  // Untitled, Small, Big
    // Loading without a mode is additive, so the scene that was active at the start stays active.
    EXPECT_EQ(Scenes().GetActiveScene()->Name(), eng::SceneSystem::INITIAL_SCENE_NAME);
}

TEST_F(SceneLoadingTest, RootsKeepFileOrderAndFieldsAreRead) {
    kit.WriteAsset("scenes/Menu.scene", SceneText(R"(
  <object name="Zeta"/>
  <object name="Alpha" active="false"/>
  <object name="Canvas">
    <component type="Settings">
      <field name="title">Le menu</field>
      <field name="count">-3</field>
      <field name="speed">2.5</field>
      <field name="flag">true</field>
      <field name="mood">1</field>
      <field name="offset">1 2 3</field>
      <field name="tint">1 0.5 0</field>
      <field name="tags"><item>a</item><item>b</item></field>
      <field name="target">Canvas/Panel/Button</field>
      <field name="peer">Canvas/Panel</field>
      <field name="links"><item>Zeta</item><item>Canvas</item></field>
    </component>
    <object name="Panel">
      <component type="Settings"/>
      <object name="Button"/>
    </object>
  </object>
)"));
    auto load = Scenes().LoadSceneAsync("Menu");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    ASSERT_TRUE(load->Succeeded()) << load->Error();

    Scene* scene = load->GetScene();
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> names;
    for (SceneObject* root : scene->GetRootObjects()) names.push_back(root->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha", "Canvas"}));
    // An inactive root still takes its place among the roots, in file order.
    EXPECT_FALSE(scene->GetRootObjects()[1]->IsActiveSelf());

    SceneObject* canvas = scene->GetRootObjects()[2];
    Settings* settings = canvas->GetComponent<Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "Le menu");
    EXPECT_EQ(settings->count, -3);
    EXPECT_FLOAT_EQ(settings->speed, 2.5f);
    EXPECT_TRUE(settings->flag);
    EXPECT_EQ(settings->mood, Mood::Busy);
    EXPECT_EQ(settings->offset, glm::vec3(1, 2, 3));
    // The file gives three numbers for the colour, and the missing alpha becomes 1.
    EXPECT_EQ(settings->tint, (eng::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(settings->tags, (std::vector<std::string>{"a", "b"}));
    // The file's path starts at the root object, Canvas/Panel/Button, whereas FindChild starts
    // below the object it is called on. Button also stands later in the file than the field naming
    // it, so references can point forward.
    EXPECT_EQ(settings->target.Get(), canvas->FindChild("Panel/Button"));
    // A component reference is written as the path of an object and finds the component of the
    // wanted type on it.
    EXPECT_EQ(settings->peer.Get(), canvas->FindChild<Settings>("Panel"));
    ASSERT_EQ(settings->links.size(), 2u);
    EXPECT_EQ(settings->links[0].Get(), scene->GetRootObjects()[0]);
    EXPECT_EQ(settings->links[1].Get(), canvas);
    EXPECT_TRUE(settings->awokeWithTarget);  // references are in place before Awake
}

TEST_F(SceneLoadingTest, UnloadingRemovesTheSceneObjectsButPersistentOnesSurvive) {
    kit.WriteAsset("scenes/Main.scene", SceneText(R"(<object name="MainRoot" persistent="true"/><object name="Stage"/>)"));
    auto load = Scenes().LoadSceneAsync("Main");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    // The Ref turns false once its object is destroyed, so the object's end can be checked without
    // touching a dangling pointer.
    Ref<SceneObject> stage(eng::FindObject("Stage"));
    ASSERT_TRUE(stage);
    SceneObject& late = load->GetScene()->CreateRoot("Late");
    // Marked persistent from code on a scene that is already loaded, whereas MainRoot gets the
    // mark from its file. Both ways must survive the unload.
    late.MarkPersistent();
    Ref<SceneObject> lateRef(late);

    Journal unloaded;
    Scenes().sceneUnloaded.Add(eng::HandlerKey::Explicit(this), [&](const std::string& name) { unloaded.push_back(name); }).Release();
    auto unload = Scenes().UnloadSceneAsync("Main");
    // The unload is only requested here and is carried out in the next frame.
    EXPECT_FALSE(unload->IsDone());
    kit.Tick();
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(unloaded, (Journal{"Main"}));
    EXPECT_FALSE(stage);
    EXPECT_EQ(Scenes().GetSceneByName("Main"), nullptr);
    SceneObject* mainRoot = eng::FindObject("MainRoot");
    ASSERT_NE(mainRoot, nullptr);
    // A surviving object no longer belongs to the unloaded scene but is found in the persistent
    // one.
    EXPECT_EQ(mainRoot->GetScene(), &Scenes().PersistentScene());
    EXPECT_TRUE(lateRef);
}

TEST_F(SceneLoadingTest, SingleLoadReplacesTheLoadedScenesAndBecomesActive) {
    kit.WriteAsset("scenes/Next.scene", SceneText(R"(<object name="NextRoot"/>)"));
    Ref<SceneObject> old(eng::CreateObject("Old"));
    auto load = Scenes().LoadSceneAsync("Next", LoadSceneMode::Single);
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    EXPECT_FALSE(old);
    // The initial scene is gone as well, and the persistent scene is not counted among the loaded
    // ones.
    ASSERT_EQ(Scenes().GetLoadedScenes().size(), 1u);
    EXPECT_EQ(Scenes().GetActiveScene()->Name(), "Next");
}

TEST_F(SceneLoadingTest, ASceneBeingBuiltStaysOutOfTheWorldUntilItIsComplete) {
    // Six objects at two a frame need three frames of building, which leaves room to look at the
    // scene while it is half done.
    Scenes().objectsPerFrame = 2;
    kit.WriteAsset("scenes/Slow.scene", SceneText(Objects("Slow", 6)));
    auto load = Scenes().LoadSceneAsync("Slow");
    kit.Frames(2);  // read, then the first two objects built
    EXPECT_FALSE(load->IsDone());
    EXPECT_GT(load->Progress(), 0.1f);
    // Neither a search for an object nor one for the scene's name may find the unfinished scene.
    EXPECT_EQ(eng::FindObject("Slow0"), nullptr);
    EXPECT_EQ(Scenes().GetSceneByName("Slow"), nullptr);
    ASSERT_TRUE(kit.UpdateUntil(5, [&] { return load->IsDone(); }));
    EXPECT_NE(eng::FindObject("Slow0"), nullptr);
}

TEST_F(SceneLoadingTest, ObjectsCreatedByDestroyHooksDuringASingleLoadLandInTheNewScene) {
    // Creates an object at the moment its own object is being destroyed, that is, in the middle of
    // the replacement. Had Farewell been put into the outgoing scene, it would have gone along
    // with it.
    struct Leaver : eng::Component {
        void OnDestroy() override { eng::CreateObject("Farewell"); }
    };
    eng::CreateObject("Old").AddComponent<Leaver>();
    kit.WriteAsset("scenes/Fresh.scene", SceneText(R"(<object name="FreshRoot"/>)"));
    auto load = Scenes().LoadSceneAsync("Fresh", LoadSceneMode::Single);
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    SceneObject* farewell = eng::FindObject("Farewell");
    ASSERT_NE(farewell, nullptr);
    EXPECT_EQ(farewell->GetScene(), load->GetScene());
}

TEST_F(SceneLoadingTest, RoutineCanAwaitALoad) {
    kit.WriteAsset("scenes/Level.scene", SceneText(R"(<object name="LevelRoot"/>)"));
    struct Loader : eng::Component {
        bool found = false;
        // A member coroutine keeps only the this pointer, so the component must stay alive while
        // it runs. The additive load leaves the Loader's scene in place; a single load would
        // destroy the Loader and end the routine before it could set found.
        eng::Routine Load() {
            // The local copy of the operation lives in the coroutine frame, so it lasts across the
            // wait.
            auto operation = eng::Runtime::Get().Scenes().LoadSceneAsync("Level");
            co_await eng::WaitFor(operation);
            found = eng::FindObject("LevelRoot") != nullptr;
        }
    };
    Loader& loader = eng::CreateObject("Loader").AddComponent<Loader>();
    loader.StartCoroutine(loader.Load());
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return loader.found; }));
}

TEST_F(SceneLoadingTest, UnloadingAnUnknownOrTheLastSceneFailsWithAnError) {
    auto unknown = Scenes().UnloadSceneAsync("Nowhere");
    // A refused unload is done at once, without a frame passing, so a caller waiting for IsDone
    // does not hang.
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_FALSE(unknown->Succeeded());
    // Only the initial scene is loaded here, so unloading it would leave none.
    auto last = Scenes().UnloadSceneAsync(eng::SceneSystem::INITIAL_SCENE_NAME);
    EXPECT_FALSE(last->Succeeded());
    EXPECT_TRUE(kit.Console().Contains("no loaded scene is named 'Nowhere'"));
    EXPECT_TRUE(kit.Console().Contains("it is the last loaded scene"));
}

// A file nested far deeper than any scene is refused whole with a clear
// error instead of exhausting the stack; the deepest allowed file loads.
TEST_F(SceneLoadingTest, NestingBeyondTheDepthLimitIsRefusedAndTheLimitItselfLoads) {
    const std::size_t limit = eng::ObjectTreeBuilder::MAX_DEPTH;
    // The first depth is large enough to overflow the stack if each level took a recursive call.
    // The second is one past the limit and pins down the exact boundary.
    for (std::size_t depth : {std::size_t{20000}, limit + 1}) {
        // Cleared in each round so that the count of one error below covers this load alone.
        kit.Console().Clear();
        // Both rounds write the same file, so the second load must read it anew from disk.
        kit.WriteAsset("scenes/Deep.scene", SceneText(Nested(depth)));
        auto load = Scenes().LoadSceneAsync("Deep");
        ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
        EXPECT_FALSE(load->Succeeded()) << depth;
        // The refusal covers the whole file: not even the outermost object, which is itself within
        // the limit, is left in the world.
        EXPECT_EQ(eng::FindObject("Level1"), nullptr);
        const std::vector<std::string> errors = kit.Console().Texts(eng::ConsoleStream::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("objects under 'Level1' are nested more than " + std::to_string(limit) + " deep"),
                  std::string::npos)
            << errors[0];
    }

    // Lets the whole chain be built in one frame; a small budget could need more than the ten
    // frames allowed below.
    Scenes().objectsPerFrame = 100000;
    kit.WriteAsset("scenes/Deepest.scene", SceneText(Nested(limit)));
    auto load = Scenes().LoadSceneAsync("Deepest", LoadSceneMode::Additive);
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    ASSERT_TRUE(load->Succeeded());
    const SceneObject* object = eng::FindObject("Level1");
    std::size_t depth = 0;
    // Follows first children, as each object of the chain has at most one. The name check numbers
    // the levels from 1, so depth ends as the number of objects seen.
    for (; object != nullptr; object = object->ChildCount() > 0 ? object->GetChild(0) : nullptr) {
        EXPECT_EQ(object->Name(), "Level" + std::to_string(++depth));
    }
    EXPECT_EQ(depth, limit);
    // Taking down a tree of the greatest depth has to work too, not just building it.
    auto unload = Scenes().UnloadSceneAsync("Deepest");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return unload->IsDone(); }));
    EXPECT_EQ(eng::FindObject("Level1"), nullptr);
}

// One broken scene and a part of the message it must cause. expectedError is searched for within
// the logged line, so it need not be the whole text.
struct BadSceneCase {
    const char* name;
    const char* sceneName;
    const char* content;  // null: no file
    const char* expectedError;
};

class BadSceneTest : public SceneLoadingTest, public ::testing::WithParamInterface<BadSceneCase> {};

TEST_P(BadSceneTest, LoadsNothingAndLogsAClearError) {
    const BadSceneCase& c = GetParam();
    // Without content nothing is written, so the file is truly absent, and the case with a path
    // for a name puts no file outside the scenes folder.
    if (c.content != nullptr) kit.WriteAsset(std::string("scenes/") + c.sceneName + ".scene", c.content);
    Journal loaded;
    Scenes().sceneLoaded.Add(eng::HandlerKey::Explicit(this),
                             [&](Scene& scene, LoadSceneMode) { loaded.push_back(scene.Name()); }).Release();

    auto load = Scenes().LoadSceneAsync(c.sceneName);
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));

    EXPECT_FALSE(load->Succeeded());
    EXPECT_TRUE(loaded.empty());
    // Only the initial scene remains, so the failed one was not registered even as an empty scene.
    EXPECT_EQ(Scenes().GetLoadedScenes().size(), 1u);
    EXPECT_EQ(eng::FindObject("Built"), nullptr);
    // The count covers components in the whole engine, so it also catches one left over on an
    // object that a search cannot find.
    EXPECT_EQ(kit.Engine().LiveComponentCount(), 0u);
    const std::vector<std::string> errors = kit.Console().Texts(eng::ConsoleStream::Error);
    // Exactly one error: a bad file must not set off follow-up messages that bury the cause. The
    // line names the scene first and then the reason.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("Scene '") + c.sceneName + "' was not loaded"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expectedError), std::string::npos) << errors[0];
}

// The cases fail at different stages: the scene name, the file, its XML, its top element, then
// objects, component types, fields, values and references. Files that describe a named object call
// it Built, the name the test searches for afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadSceneCase{"MissingFile", "Absent", nullptr, "not found"},
        BadSceneCase{"BrokenXml", "Broken", "<scene><object name=\"Built\"></scene>", "not well-formed XML"},
        BadSceneCase{"WrongTopElement", "Wrong", "<template/>", "has no <scene> element"},
        BadSceneCase{"UnknownComponent", "Unknown",
                     "<scene><object name=\"Built\"><component type=\"Ghost\"/></object></scene>",
                     "component type 'Ghost', which is not registered"},
        BadSceneCase{"UnknownField", "Field",
                     "<scene><object name=\"Built\"><component type=\"Settings\"><field name=\"colour\">1</field>"
                     "</component></object></scene>",
                     "no serialized field 'colour'"},
        BadSceneCase{"BadNumber", "Number",
                     "<scene><object name=\"Built\"><component type=\"Settings\"><field name=\"count\">many</field>"
                     "</component></object></scene>",
                     "field 'count' of component Settings on 'Built': 'many' is not a number"},
        BadSceneCase{"DanglingReference", "Dangling",
                     "<scene><object name=\"Built\"><component type=\"Settings\"><field name=\"target\">Built/Gone"
                     "</field></component></object></scene>",
                     "reference 'Built/Gone' names no object of the file"},
        BadSceneCase{"NamelessObject", "Nameless", "<scene><object/></scene>", "has no name attribute"},
        BadSceneCase{"FieldGivenTwice", "Twice",
                     "<scene><object name=\"Built\"><component type=\"Settings\"><field name=\"links\">"
                     "<item>Built</item></field><field name=\"links\"/></component></object></scene>",
                     "component Settings of object 'Built' gives the field 'links' twice"},
        BadSceneCase{"PathInName", "../escape", nullptr, "is not a valid scene name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
