/*
 * Builds small diorama scenes as XML text, puts known marker templates under the buildings scene's
 * root, and opens dioramas the way the map or a navigation point would. The string helpers nest
 * into each other: objects make up slots, points and the camera rig, and the scene wrapper turns
 * them into a file. The constructor prepares sounds, event system, templates and both scenes
 * before a test opens anything. Once a diorama is loaded, the lookup methods search its live
 * object tree on each call, so they see what the set-up has just changed.
 */
#include "tests/world/diorama_setup/SetUpFixture.h"

#include "core/input/InteractionTouch.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "world/BillboardObject.h"

namespace diorama_setup {

namespace {

// The texts go into the XML unescaped, so names must be free of markup characters. The body is
// placed after the Transform and may hold components, child objects or both.
std::string Object(const std::string& name, const std::string& position, const std::string& body = "") {
    return "<object name=\"" + name + "\"><component type=\"Transform\"><field name=\"localPosition\">" + position +
           "</field></component>" + body + "</object>\n";
}

// The offset 0 3 0 is what the tests later read back as the marker's local position, so changing
// it here means changing that expectation too.
std::string PointOfView(const std::string& name, const std::string& position) {
    return Object(name, position,
                  "<component type=\"CameraSettings\"><field name=\"VerticalPanMinHeight\">2</field>"
                  "<field name=\"VerticalPanMaxHeight\">30</field><field name=\"pointOfViewOffset\">0 3 0</field>"
                  "</component>");
}

// Each flag removes one thing the tables look for: without a renderer the building gets no
// material entry, without a card it has no anchor.
std::string Slot(const std::string& name, bool withRenderer, bool withCard) {
    std::string body = Object("Dummy_Building", "0 0 0",
                              Object("Building", "0 0 0", withRenderer ? "<component type=\"MeshRenderer\"/>" : ""));
    if (withCard) body += Object("Dummy_Card", "0 6 0");
    body += Object("Dummy_Camera", "0 8 -12");
    return Object(name, "0 0 0", body);
}

// The camera at (0, 5, -30) looks down +z at the markers, which stand on z = 0.
std::string Rig(const std::string& root) {
    // The orbit refers to its centre by path, such as D_03_Hills/Center, so the rig must sit
    // directly under the root of that name. The camera starts 30 units from the centre, inside the
    // 5 to 60 range.
    return Object("Center", "0 5 0") +
           Object("CameraRig", "0 0 0",
                  Object("Camera", "0 5 -30",
                         "<component type=\"Camera\"><field name=\"mainCamera\">true</field></component>"
                         "<component type=\"PhysicsRaycaster\"/><component type=\"AudioListener\"/>"
                         "<component type=\"MouseOrbitImproved\"><field name=\"sceneRoot\">" +
                             root + "</field><field name=\"center\">" + root +
                             "/Center</field><field name=\"distanceMin\">5</field>"
                             "<field name=\"distanceMax\">60</field></component>"));
}

std::string Scene(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<scene>\n<object name=\"" + root +
           "\"><component type=\"Transform\"><field name=\"localPosition\">0 0 0</field></component>"
           "<component type=\"Animator\"/>\n" +
           body + "</object>\n</scene>\n";
}

// A world-space canvas marker, five units wide, with its icon; with or
// without a touch component of its own (the set-up adds one when missing).
eng::SceneObject& MakeTemplate(eng::SceneObject& parent, const std::string& name, bool withTouch) {
    eng::SceneObject& marker = parent.CreateChild(name);
    // The 100 by 100 canvas below, scaled by 0.05, gives the five units.
    eng::Transform::Of(marker).localScale = glm::vec3(0.05f);
    marker.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
    eng::RectTransform::Of(marker).sizeDelta = {100, 100};
    // Off on the template, as the set-up turns it on for each marker.
    marker.AddComponent<eng::GraphicRaycaster>().SetEnabled(false);
    marker.AddComponent<jyr::world::BillboardObject>();
    if (withTouch) marker.AddComponent<jyr::utils::InteractionTouch>();
    eng::SceneObject& icon = marker.CreateChild("Icon");
    eng::RectTransform::Of(icon).sizeDelta = {100, 100};
    // Alpha starts at 1, so an alpha of 0 on a marker can only come from the set-up.
    icon.AddComponent<eng::Image>().color = eng::Color{0.2f, 0.4f, 0.6f, 1.0f};
    // Kept out of the map screen: neither drawn nor tapped there.
    marker.SetActive(false);
    return marker;
}

}  // namespace

SetUpTest::SetUpTest() {
    // The recorder holds a reference to the journal, so clearing it between steps also empties the
    // record.
    registry->soundManager = std::make_unique<RecordingSound>(played);
    eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
    AddMarkerTemplates();
    WriteOldTown();
    WriteHills();
}

// The name serves as file name, root object and prefix of the orbit's paths, so the three cannot
// drift apart.
void SetUpTest::WriteOldTown(const SceneParts& parts, const std::string& sceneName) {
    const std::string& root = sceneName;
    // The second cathedral slot differs only by a trailing space and collides once trimmed: four
    // slots give three table entries.
    std::string body = Object("Interactive", "0 0 0",
                              Slot("ItemCard_Cathedral", true, true) + Slot("ItemCard_Cathedral ", true, true) +
                                  Slot("ItemCard_Hill_Hike", false, false) + Slot("ItemCard_City_Museum", true, false));
    if (parts.navigation) body += Object("Navigation", "0 0 0", Object("D_03_Hills", "8 0 0"));
    if (parts.pointOfView) {
        // Order matters: Pov_Nowhere comes last, and the tests expect the orbit's centre to end on
        // the last point turned around.
        body += Object("PointOfView", "0 0 0",
                       PointOfView("Pov_Cathedral", "-8 0 0") + PointOfView("Pov_City_Museum", "0 0 0") +
                           PointOfView("Pov_Nowhere", "0 -40 0"));
    }
    if (parts.orbitCamera) body += Rig(root);
    kit.WriteAsset("scenes/" + root + ".scene", Scene(root, body));
}

void SetUpTest::WriteHills() {
    const std::string root = "D_03_Hills";
    const std::string body =
        Object("Interactive", "0 0 0", Slot("ItemCard_Hill_Hike", true, true)) +
        Object("Navigation", "0 0 0", Object("D_01_OldTown", "8 0 0")) +
        Object("PointOfView", "0 0 0", PointOfView("Pov_Hill_Hike", "-8 0 0") + PointOfView("Pov_Monastery", "0 0 0")) +
        Rig(root);
    kit.WriteAsset("scenes/" + root + ".scene", Scene(root, body));
}

void SetUpTest::AddMarkerTemplates() {
    // The shipped scene's own templates give way to ours, whose size and
    // colours the tests know.
    for (const char* name : {"PoV_Camera_MOBILE", "PoV_Navigation_MOBILE"}) {
        while (eng::SceneObject* shipped =
                   jyr::utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(buildings, name, false)) {
            // The object has to be gone before the next search, or the loop would find the same
            // one again.
            eng::DestroyImmediate(*shipped);
        }
    }
    eng::SceneObject& holder = buildings->CreateChild("Markers");
    // One template brings its touch component and the other does not, so both ways of binding a
    // tap are covered.
    MakeTemplate(holder, "PoV_Camera_MOBILE", true);
    MakeTemplate(holder, "PoV_Navigation_MOBILE", false);
}

void SetUpTest::OpenFromMap(const std::string& building, const std::string& dioramaId) {
    dioramas->ChangeCenterOnload(building, dioramaId);
    AnswerConnectionCheck();
    // A failed assertion leaves only this helper; the calling test carries on, with the journal
    // not cleared.
    ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0; }));
    kit.Frames(2);
    // The pin's own tap sound is not the diorama's.
    played.clear();
}

void SetUpTest::OpenByNavigation(const std::string& dioramaId) {
    // Set before opening, because the set-up reads the flag and has cleared it by the time the
    // diorama is shown.
    dioramas->loadedFromNav = true;
    OpenAndShow(dioramaId);
    kit.Frames(2);
}

// Needs a loaded diorama, as the root is dereferenced without a check.
eng::SceneObject& SetUpTest::Root() { return *scenes->GetRootOfSceneType(jyr::managers::ESceneType::Diorama); }

eng::SceneObject& SetUpTest::Point(const std::string& path) { return *Root().RequireChild(path); }

eng::SceneObject* SetUpTest::MarkerOf(const std::string& path) {
    eng::SceneObject& point = Point(path);
    // Only direct children count, and the canvas tells a marker from anything else under the
    // point. Null means no marker was placed, which the case without templates relies on.
    for (eng::SceneObject* child : point.GetChildren()) {
        if (child->GetComponent<eng::Canvas>() != nullptr) return child;
    }
    return nullptr;
}

eng::Image* SetUpTest::ImageOf(const std::string& path) { return Point(path).GetComponentInChildren<eng::Image>(true); }

// A disabled receiver is returned as well, so callers check IsEnabled to tell an offered point
// from one turned around.
eng::GraphicRaycaster* SetUpTest::ReceiverOf(const std::string& path) {
    return Point(path).GetComponentInChildren<eng::GraphicRaycaster>(true);
}

jyr::utils::InteractionTouch* SetUpTest::TouchOf(const std::string& path) {
    return Point(path).GetComponentInChildren<jyr::utils::InteractionTouch>(true);
}

// Call it only for a point that has a marker, and while a main camera exists. The conversion to
// two components drops the depth.
glm::vec2 SetUpTest::ScreenPointOf(const std::string& path) {
    eng::SceneObject* marker = MarkerOf(path);
    EXPECT_NE(marker, nullptr) << path;
    return glm::vec2(eng::Camera::Main()->WorldToScreenPoint(eng::Transform::Of(*marker).GetPosition()));
}

std::string SetUpTest::TooltipText() {
    eng::SceneObject* text = ui->FindChild("Canvas/UI/Diorama/Infos/Text");
    // The placeholder keeps a missing text object distinct from a tooltip that is merely empty.
    return text ? text->GetComponent<eng::Text>()->text : "<no tooltip>";
}

}  // namespace diorama_setup
