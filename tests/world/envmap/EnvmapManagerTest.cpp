// The capture tool's list and operations on a scene file, headless: the
// render camera's drawing is scripted, so the written file can be compared
// with what the target held.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperations.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/ReflectionProbe.h"
#include "engine/world3d/RenderSettings.h"
#include "engine/world3d/RenderTexture.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/world/envmap/EnvmapScene.h"
#include "world/Envmap_Manager.h"
#include "world/Envmap_Renderer.h"

namespace {

using eng::Transform;
using jyr::world::Envmap::Envmap_Manager;
using jyr::world::Envmap::Envmap_Renderer;

// The fallback is the working directory, so with MAREVO_SOURCE_DIR unset the test has to be
// started from the folder that holds assets/Meshes/Ground. WriteCaptureAssets copies the ground
// meshes from there, and std::filesystem::copy throws when the folder is missing.
std::filesystem::path SourceDir() {
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    return source ? source : ".";
}

// Compares axis by axis with an absolute tolerance of 0.001, because world positions, angles and
// scales come out of chained float arithmetic and need not match to the last bit. Values that are
// simply assigned are compared with EXPECT_EQ in the tests instead.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " axis " << i;
}

// Loads the capture scene anew for each test and keeps plain pointers to the manager and its first
// entry. The scene owns both objects, so a test that removes entry 0 must not touch plaza
// afterwards.
class EnvmapManagerTest : public testing_support::MarevoFixture {
protected:
    // The files have to be on disk before the load starts. Each check here is an ASSERT because a
    // fatal failure in SetUp keeps the test body from running on null pointers.
    void SetUp() override {
        envmaptest::WriteCaptureAssets(kit.AssetsRoot(), SourceDir());
        auto load = kit.Engine().Scenes().LoadSceneAsync(envmaptest::SCENE);
        // The load is asynchronous and only moves on while the engine is updated, so it is driven
        // from here, with a limit that turns a load that never ends into a failure.
        ASSERT_TRUE(kit.UpdateUntil(20, [&] { return load->IsDone(); }));
        ASSERT_TRUE(load->Succeeded());
        // The scene has three roots, Ground, Envmap and Harbour; the tool's manager sits on the
        // second. If the name or component is not found, manager stays null and the next assertion
        // stops the test.
        for (eng::SceneObject* root : kit.Engine().Scenes().GetSceneByName(envmaptest::SCENE)->GetRootObjects())
            if (root->Name() == "Envmap") manager = root->GetComponent<Envmap_Manager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->envmapRenderers.size(), 1u);
        plaza = manager->envmapRenderers[0].envmapRenderer.Get();
        ASSERT_NE(plaza, nullptr);
    }

    // Three entries: Plaza, Harbour and a third at the origin, in that order.
    std::vector<Envmap_Renderer*> ThreeEntries() {
        // The scene file sets the reference to Harbour, so this first copy takes its place and
        // name from there. The reset that follows makes the second copy stand at the origin.
        manager->CreateEnvmap();
        manager->newEnvmapPositionReference.Reset();
        manager->CreateEnvmap();
        std::vector<Envmap_Renderer*> entries;
        for (const auto& holder : manager->envmapRenderers) entries.push_back(holder.envmapRenderer.Get());
        // This has to be an EXPECT: gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_EQ(entries.size(), 3u);
        return entries;
    }
    // Reads the list anew on each call, so its present order can be compared with the pointers
    // ThreeEntries returned earlier.
    std::vector<Envmap_Renderer*> Entries() const {
        std::vector<Envmap_Renderer*> entries;
        for (const auto& holder : manager->envmapRenderers) entries.push_back(holder.envmapRenderer.Get());
        return entries;
    }
    std::filesystem::path Output(const std::string& name) const {
        return kit.AssetsRoot() / "3D_Assets" / "Environments" / "Envmap" / (name + ".png");
    }
    // The render camera's drawing: a picture that differs in every pixel.
    static void ScriptTheDrawing() {
        // The handler fills the camera's target in place of real drawing. Red and green together
        // count the pixels: pixel 300 becomes (44, 1, 211, 255), and the 16384 pixels of a 128 x
        // 128 target reach only 63 in green, so no two are equal and a shifted or flipped file
        // cannot match.
        eng::Camera::SetRenderHandler([](eng::Camera& camera) {
            eng::PixelImage image{camera.targetTexture->Width(), camera.targetTexture->Height(), {}};
            for (int i = 0; i < image.width * image.height; ++i)
                image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 256),
                                                     static_cast<std::uint8_t>(255 - i % 256), 255});
            camera.targetTexture->pixels = std::move(image);
        });
    }

    Envmap_Manager* manager = nullptr;
    Envmap_Renderer* plaza = nullptr;
};

TEST_F(EnvmapManagerTest, EnablingACapturePointFillsWhatIsMissing) {
    eng::SceneObject& point = plaza->Object();
    // The scene file gives the capture point only a texture name and a sphere template. The four
    // references compared here were therefore filled in at run time from the children with these
    // names.
    EXPECT_EQ(plaza->renderCamera.Get(), point.FindChild<eng::Camera>("RenderCamera"));
    EXPECT_EQ(plaza->debugCamera.Get(), point.FindChild<eng::Camera>("DebugCamera"));
    EXPECT_EQ(plaza->envmapReflectionProbe.Get(), point.FindChild<eng::ReflectionProbe>("Probe"));
    EXPECT_EQ(plaza->envmapRenderSphere.Get(), point.FindChild("RenderSphere")) << "inactive objects count";

    eng::SceneObject* sphere = plaza->envmapTargetSphere.Get();
    ASSERT_NE(sphere, nullptr);
    // The display sphere takes its name from textureName, not from the object, which is called
    // ENVMAP_RENDER_Plaza.
    EXPECT_EQ(sphere->Name(), "ENVMAP_Plaza");
    EXPECT_EQ(sphere->Parent(), &point);
    ExpectNear(Transform::Of(*sphere).GetPosition(), Transform::Of(point).GetPosition(), "sphere position");
    // The turn and size come from the template's own Transform, 0 90 0 and 2 2 2. The point is
    // still unscaled and unturned here, so the sphere's world values equal its local ones.
    ExpectNear(Transform::Of(*sphere).GetEulerAngles(), {0, 90, 0}, "the template's turn");
    ExpectNear(Transform::Of(*sphere).GetLossyScale(), {2, 2, 2}, "the template's size");
}

// Resize uses the entry's size: 0.1 x d for the point, d / 2 for both cameras, d for the probe.
TEST_F(EnvmapManagerTest, ResizeScalesThePointAndSizesItsCamerasAndProbe) {
    struct Case {
        float size, scale, orthographic;
    };
    // Both sizes run on the same point, one after the other, which shows that Resize sets the
    // scale and does not multiply it: after 500 gives 50, size 120 must give 12, whatever the
    // scale was before.
    for (const Case c : {Case{500, 50, 250}, Case{120, 12, 60}}) {
        // Resize takes only the index and reads the size from the entry, so the new size has to be
        // stored first.
        manager->envmapRenderers[0].size = c.size;
        manager->Resize(0);
        const std::string what = "size " + std::to_string(c.size);
        ExpectNear(Transform::Of(plaza->Object()).localScale, glm::vec3(c.scale), what);
        for (eng::Camera* camera : {plaza->renderCamera.Get(), plaza->debugCamera.Get()}) {
            EXPECT_FLOAT_EQ(camera->orthographicSize, c.orthographic) << what;
            EXPECT_EQ(camera->GetTransform().localPosition, Envmap_Renderer::CAMERA_LOCAL_POSITION) << what;
        }
        EXPECT_EQ(plaza->envmapReflectionProbe->size, glm::vec3(c.size)) << what;
        const Transform& sphere = Transform::Of(*plaza->envmapTargetSphere);
        // The template's scale of 2 is replaced by 1, so the sphere's world size now follows from
        // the point alone: 50 for an entry of size 500.
        EXPECT_EQ(sphere.localScale, glm::vec3(1.0f)) << what;
        ExpectNear(sphere.GetPosition(), Transform::Of(plaza->Object()).GetPosition(), what);
    }
}

TEST_F(EnvmapManagerTest, CreateEnvmapCopiesTheFirstPointToTheReferenceUnturnedAndNamesItAfterIt) {
    // The first point is turned by 45 degrees here and the Harbour reference by 30 in the scene
    // file, so an unturned copy proves that neither rotation was taken over.
    Transform::Of(plaza->Object()).SetEulerAngles({0, 45, 0});
    manager->CreateEnvmap();
    ASSERT_EQ(manager->envmapRenderers.size(), 2u);
    const auto& holder = manager->envmapRenderers[1];
    EXPECT_FLOAT_EQ(holder.size, 500.0f);
    Envmap_Renderer* harbour = holder.envmapRenderer.Get();
    ASSERT_NE(harbour, nullptr);
    ASSERT_NE(harbour, plaza);
    EXPECT_EQ(harbour->Object().Name(), "ENVMAP_RENDER_Harbour");
    EXPECT_EQ(harbour->Object().Parent(), &manager->Object());
    EXPECT_EQ(harbour->textureName, "ENVMAP_Harbour");
    ExpectNear(Transform::Of(harbour->Object()).GetPosition(), {-40, 0, 5}, "at the reference");
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(Transform::Of(harbour->Object()).GetRotation(), glm::quat(1, 0, 0, 0));
    // The copy's parts are its own, the display sphere named like its picture.
    ASSERT_NE(harbour->envmapTargetSphere.Get(), nullptr);
    EXPECT_EQ(harbour->envmapTargetSphere->Name(), "ENVMAP_Harbour");
    EXPECT_EQ(harbour->envmapTargetSphere->Parent(), &harbour->Object());
    EXPECT_EQ(plaza->envmapTargetSphere->Name(), "ENVMAP_Plaza");
    EXPECT_EQ(harbour->renderCamera->Object().Parent(), &harbour->Object());
    EXPECT_EQ(harbour->envmapReflectionProbe->Object().Parent(), &harbour->Object());
    // The copied point already carries a display sphere of its own. If enabling the copy added
    // another one, its count of mesh renderers would be higher than the Plaza point's.
    EXPECT_EQ(harbour->Object().GetComponentsInChildren<eng::MeshRenderer>(true).size(),
              plaza->Object().GetComponentsInChildren<eng::MeshRenderer>(true).size())
        << "no second display sphere";
}

TEST_F(EnvmapManagerTest, CreateEnvmapWithoutAReferenceStandsAtTheOriginWithTheNamesOfAnEmptyOne) {
    // With the reference cleared, the name part after each prefix is empty, which leaves the bare
    // "ENVMAP_RENDER_" and "ENVMAP_" checked below.
    manager->newEnvmapPositionReference.Reset();
    manager->CreateEnvmap();
    ASSERT_EQ(manager->envmapRenderers.size(), 2u);
    Envmap_Renderer* made = manager->envmapRenderers[1].envmapRenderer.Get();
    EXPECT_EQ(made->Object().Name(), "ENVMAP_RENDER_");
    EXPECT_EQ(made->textureName, "ENVMAP_");
    EXPECT_EQ(made->envmapTargetSphere->Name(), "ENVMAP_");
    // The first point stands at 0 1 0, so this also shows that the copy does not keep the position
    // of its source.
    ExpectNear(Transform::Of(made->Object()).GetPosition(), {0, 0, 0}, "the origin");
    EXPECT_TRUE(kit.Log().Contains(
        "[ Envmap_Manager ] CreateEnvmap - no position reference: the new capture point stands at the origin"));
}

TEST_F(EnvmapManagerTest, CreateEnvmapOnAnEmptyListIsIgnoredWithALogLine) {
    // Destroys the point that plaza refers to, so the rest of this test goes through the manager
    // only.
    manager->Remove(0);
    ASSERT_TRUE(manager->envmapRenderers.empty());
    // Counted after the removal, so that a copy left under the manager without a list entry would
    // be noticed.
    const std::size_t children = manager->Object().ChildCount();
    manager->CreateEnvmap();
    EXPECT_TRUE(manager->envmapRenderers.empty());
    EXPECT_EQ(manager->Object().ChildCount(), children);
    EXPECT_TRUE(kit.Log().ContainsError(
        "[ Envmap_Manager ] CreateEnvmap - the list is empty: a new capture point is a copy of the first one"));
}

TEST_F(EnvmapManagerTest, MoveElementTakesTheEntryOutAndPutsItBackOneUpOrDownWithinTheList) {
    // Each row's order lists indices into the original entries: {0, 2, 1} expects the first, then
    // the third, then the second, which is what moving index 2 up by one gives.
    struct Case {
        bool up;
        int index;
        std::vector<int> order;  // of the entries as they were
    };
    const Case cases[] = {
        {true, 0, {0, 1, 2}},  // the first one upwards stays first
        {false, 2, {0, 1, 2}},  // the last one downwards stays last
        {true, 2, {0, 2, 1}},  {false, 0, {1, 0, 2}}, {true, 1, {1, 0, 2}},
    };
    const std::vector<Envmap_Renderer*> entries = ThreeEntries();
    // The rows share one list, so each begins by writing the original pointers back; otherwise a
    // row would start from the previous row's result.
    for (const Case& c : cases) {
        // Back to the first order, then the move.
        for (std::size_t i = 0; i < entries.size(); ++i) manager->envmapRenderers[i].envmapRenderer = entries[i];
        manager->MoveElement(c.up, c.index);
        std::vector<Envmap_Renderer*> expected;
        for (int i : c.order) expected.push_back(entries[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Entries(), expected) << (c.up ? "up " : "down ") << c.index;
    }
}

TEST_F(EnvmapManagerTest, AnOperationOnAnIndexOutsideTheListIsIgnoredWithALogLine) {
    const std::vector<Envmap_Renderer*> entries = ThreeEntries();
    // The drawing is scripted although nothing should be rendered. Without it a capture would fail
    // for lack of a picture, and the check below that no folder exists would pass for the wrong
    // reason.
    ScriptTheDrawing();
    struct Case {
        const char* line;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"GenerateOne - index 3 is outside the list of 3 entries: nothing done", [&] { manager->GenerateOne(3); }},
        {"Resize - index -1 is outside the list of 3 entries: nothing done", [&] { manager->Resize(-1); }},
        {"Remove - index 7 is outside the list of 3 entries: nothing done", [&] { manager->Remove(7); }},
        {"MoveElement - index 3 is outside the list of 3 entries: nothing done",
         [&] { manager->MoveElement(true, 3); }},
        {"MoveElement - index -1 is outside the list of 3 entries: nothing done",
         [&] { manager->MoveElement(false, -1); }},
    };
    for (const Case& c : cases) {
        // Cleared before each call, so a matching line can only come from the operation under
        // test.
        kit.Log().Clear();
        c.run();
        EXPECT_TRUE(kit.Log().ContainsError(std::string("[ Envmap_Manager ] ") + c.line)) << c.line;
        EXPECT_EQ(Entries(), entries) << c.line;
    }
    EXPECT_FALSE(std::filesystem::exists(kit.AssetsRoot() / "3D_Assets")) << "nothing rendered";
    // The entries have size 500, so a Resize that did act on one of them would have left a scale
    // of 50 there.
    for (Envmap_Renderer* entry : entries) EXPECT_EQ(Transform::Of(entry->Object()).localScale, glm::vec3(1.0f));
}

TEST_F(EnvmapManagerTest, ShowCamShowsTheChosenEntrysCamerasAndNoneForAnIndexOutsideTheList) {
    const std::vector<Envmap_Renderer*> entries = ThreeEntries();
    // The three parts are switched in different ways: the render sphere as a whole object, the
    // probe and the debug camera as components on objects that stay active.
    auto shown = [](Envmap_Renderer* entry) {
        return std::vector<bool>{entry->envmapRenderSphere->IsActiveSelf(), entry->envmapReflectionProbe->IsEnabled(),
                                 entry->debugCamera->IsEnabled()};
    };
    const std::vector<bool> on{true, true, true}, off{false, false, false};
    manager->ShowCAM(1);
    EXPECT_EQ(shown(entries[0]), off);
    EXPECT_EQ(shown(entries[1]), on);
    EXPECT_EQ(shown(entries[2]), off);
    for (int outside : {3, -1}) {
        // An entry is shown again before each outside index, so the call has something to hide.
        // Unlike Resize or Remove, ShowCAM still acts on such an index: it turns every entry off.
        manager->ShowCAM(1);
        kit.Log().Clear();
        manager->ShowCAM(outside);
        for (Envmap_Renderer* entry : entries) EXPECT_EQ(shown(entry), off) << outside;
        EXPECT_TRUE(kit.Log().Contains("[ Envmap_Manager ] ShowCAM - index " + std::to_string(outside) +
                                       " is outside the list of 3 entries: no entry is shown"));
    }
    // The render camera is left alone: it still draws the captures.
    for (Envmap_Renderer* entry : entries) EXPECT_TRUE(entry->renderCamera->IsEnabled());
}

TEST_F(EnvmapManagerTest, ShowEnvShowsOnlyTheChosenEntrysDisplaySphere) {
    const std::vector<Envmap_Renderer*> entries = ThreeEntries();
    manager->ShowENV(2);
    EXPECT_EQ((std::vector<bool>{entries[0]->envmapTargetSphere->IsActiveSelf(),
                                 entries[1]->envmapTargetSphere->IsActiveSelf(),
                                 entries[2]->envmapTargetSphere->IsActiveSelf()}),
              (std::vector<bool>{false, false, true}));
    // An index past the end hides all the display spheres, including the one the previous call
    // showed.
    manager->ShowENV(5);
    for (Envmap_Renderer* entry : entries) EXPECT_FALSE(entry->envmapTargetSphere->IsActiveSelf());
}

TEST_F(EnvmapManagerTest, RemoveDestroysTheEntrysPointAtOnceAndDropsTheEntry) {
    const std::vector<Envmap_Renderer*> entries = ThreeEntries();
    // The Ref is taken before the removal because it turns false once its object is destroyed. The
    // plain pointer entries[1] could not tell, and must not be followed after this.
    eng::Ref<eng::SceneObject> harbour = &entries[1]->Object();
    manager->Remove(1);
    EXPECT_FALSE(harbour) << "destroyed within the call";
    EXPECT_EQ(Entries(), (std::vector<Envmap_Renderer*>{entries[0], entries[2]}));
    // An entry whose point is already gone is still dropped.
    eng::DestroyImmediate(entries[2]->Object());
    // The list closed up after the first removal, so index 1 now means the former third entry,
    // whose object was destroyed behind the manager's back.
    manager->Remove(1);
    EXPECT_EQ(Entries(), (std::vector<Envmap_Renderer*>{entries[0]}));
}

TEST_F(EnvmapManagerTest, SwitchFogTurnsTheScenesFogOnAndOff) {
    // The fog flag is static and shared, so the starting value is checked first; the two switches
    // also leave it as it was found.
    ASSERT_FALSE(eng::RenderSettings::fog);
    manager->SwitchFog();
    EXPECT_TRUE(eng::RenderSettings::fog);
    manager->SwitchFog();
    EXPECT_FALSE(eng::RenderSettings::fog);
}

TEST_F(EnvmapManagerTest, RenderWritesTheTargetsPictureAsPngAndShowsItOnTheDisplaySphere) {
    ScriptTheDrawing();
    // A different target is made active beforehand, so that the capture has something to put back.
    // With none active, a capture that merely cleared the active target would pass as well.
    auto before = std::make_shared<eng::RenderTexture>(4, 4, "Before");
    eng::RenderTexture::SetActive(before);
    ASSERT_TRUE(manager->GenerateOne(0));
    EXPECT_EQ(eng::RenderTexture::GetActive(), before) << "the target active before is back";

    const std::filesystem::path file = Output("ENVMAP_Plaza");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const auto decoded = eng::Png::ReadFile(file);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    // Compared in full with the decoded file: PNG is lossless, so even one differing channel value
    // means the written picture is not the one in the target.
    const eng::PixelImage& target = plaza->renderCamera->targetTexture->pixels;
    EXPECT_EQ(decoded->width, envmaptest::TARGET_SIDE);
    EXPECT_EQ(decoded->height, envmaptest::TARGET_SIDE);
    EXPECT_EQ(*decoded, target);

    auto* sphere = plaza->envmapTargetSphere->GetComponent<eng::MeshRenderer>();
    const std::shared_ptr<eng::Texture2D> shown = sphere->GetSharedMaterial()->GetMainTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Pixels(), target);
    EXPECT_EQ(plaza->envmapTargetSphere->Name(), "ENVMAP_Plaza");
}

// Headless nothing draws: a blank file would pass for a capture, so none is written.
TEST_F(EnvmapManagerTest, RenderWithoutAPictureWritesNothingAndSaysWhy) {
    EXPECT_FALSE(manager->GenerateOne(0));
    EXPECT_FALSE(std::filesystem::exists(Output("ENVMAP_Plaza")));
    EXPECT_TRUE(kit.Log().ContainsError("[ Envmap_Renderer ] Render - ENVMAP_Plaza: ReadPixels: the target"));
    // The active target is none again after the failed capture too, so the failing path does not
    // leave the camera's target active.
    EXPECT_EQ(eng::RenderTexture::GetActive(), nullptr);
    EXPECT_EQ(plaza->envmapTargetSphere->GetComponent<eng::MeshRenderer>()->GetSharedMaterial()->GetMainTexture(),
              nullptr);
}

TEST_F(EnvmapManagerTest, ATextureNameThatLeadsOutOfThePictureFolderIsRefused) {
    ScriptTheDrawing();
    // Pictures go to 3D_Assets/Environments/Envmap under the assets folder. One step up lands in
    // Environments, four land above the assets folder, "sub/../../Out" goes down one and up two,
    // and an absolute path replaces the whole folder when joined with std::filesystem's slash
    // operator.
    for (const char* name : {"../ENVMAP_Out", "../../../../Out", "sub/../../Out", "..\\Out", "/tmp/Out"}) {
        kit.Log().Clear();
        plaza->textureName = name;
        EXPECT_FALSE(manager->GenerateOne(0)) << name;
        EXPECT_TRUE(kit.Log().ContainsError(std::string("Render - refused texture name '") + name + "'")) << name;
    }
    // Not even the top output folder may exist, so a name has to be refused before any folder is
    // created.
    EXPECT_FALSE(std::filesystem::exists(kit.AssetsRoot() / "3D_Assets")) << "nothing written anywhere under it";
    EXPECT_FALSE(std::filesystem::exists(kit.AssetsRoot() / "3D_Assets" / "Environments" / "ENVMAP_Out.png"));
    // Here the two dots are part of a longer name and not a path step of their own, so looking for
    // ".." anywhere in the text would refuse too much.
    plaza->textureName = "ENVMAP_..Dots";
    EXPECT_TRUE(manager->GenerateOne(0)) << "dots inside a name stay in the folder";
    EXPECT_TRUE(std::filesystem::exists(Output("ENVMAP_..Dots")));
}

}  // namespace
