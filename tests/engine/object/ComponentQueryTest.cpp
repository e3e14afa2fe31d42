/*
 * Builds small object trees and checks how components and objects are found in them: on one
 * object, below an object, across all scenes and by path. Most searches pass over inactive objects
 * unless asked otherwise, and an object also counts as inactive when its parent is. Results come
 * in a fixed order, which the tests compare exactly. The fixture's console shows which lookups
 * report a failure and which stay silent.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::SceneObject;

struct Widget : eng::Component {};
// Derives from Widget so that a search for the base type must find it as well. Other shares only
// the engine's base class and must not match.
struct Button : Widget {};
struct Other : eng::Component {};

class ComponentQueryTest : public kit::EngineFixture {};

TEST_F(ComponentQueryTest, GetComponentFindsTheFirstComponentOfADerivedType) {
    SceneObject& object = eng::CreateObject("Object");
    object.AddComponent<Other>();
    Button& button = object.AddComponent<Button>();
    // Added after the button, so the first match for Widget is the button: the order of adding
    // decides, not how exactly the type fits.
    Widget& plain = object.AddComponent<Widget>();

    EXPECT_EQ(object.GetComponent<Widget>(), &button);
    EXPECT_EQ(object.GetComponent<Button>(), &button);
    EXPECT_EQ(object.GetComponents<Widget>(), (std::vector<Widget*>{&button, &plain}));
    EXPECT_EQ(object.GetComponents<Button>().size(), 1u);
    EXPECT_EQ(eng::CreateObject("Empty").GetComponent<Widget>(), nullptr);
}

// Root
// ├── Hidden (inactive) ── Deep [Widget a]
// └── Shown ── Leaf [Widget b]
struct ChildrenSearchCase {
    const char* name;
    bool includeInactive;
    // Names of the objects that own the matches, in the order in which the search visits the tree.
    std::vector<const char*> expectedOwners;
};

class ChildrenSearchTest : public kit::EngineFixture, public ::testing::WithParamInterface<ChildrenSearchCase> {};

TEST_P(ChildrenSearchTest, HonoursIncludeInactive) {
    const ChildrenSearchCase& c = GetParam();
    SceneObject& root = eng::CreateObject("Root");
    SceneObject& hidden = root.CreateChild("Hidden");
    hidden.CreateChild("Deep").AddComponent<Widget>();
    // Only the parent is switched off. Deep is left out of the active search because of its
    // parent, not through a setting of its own.
    hidden.SetActive(false);
    root.CreateChild("Shown").CreateChild("Leaf").AddComponent<Widget>();

    std::vector<const char*> owners;
    for (Widget* widget : root.GetComponentsInChildren<Widget>(c.includeInactive)) {
        // The pointers refer to the objects' own names, so they stay valid only while the objects
        // exist and are not renamed.
        owners.push_back(widget->Object().Name().c_str());
    }
    ASSERT_EQ(owners.size(), c.expectedOwners.size());
    for (std::size_t i = 0; i < owners.size(); ++i) EXPECT_STREQ(owners[i], c.expectedOwners[i]);

    // The single search must agree with the first entry of the full list: "Leaf" for active
    // objects only, "Deep" when inactive ones are included.
    Widget* first = root.GetComponentInChildren<Widget>(c.includeInactive);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), c.expectedOwners.front());
}

// The last argument turns each case's name into part of the test name, so it may hold only
// characters that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Cases, ChildrenSearchTest,
                         ::testing::Values(ChildrenSearchCase{"ActiveOnly", false, {"Leaf"}},
                                           ChildrenSearchCase{"IncludeInactive", true, {"Deep", "Leaf"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentQueryTest, ChildrenSearchIncludesTheObjectItselfButNotWhenItIsInactive) {
    SceneObject& root = eng::CreateObject("Root");
    Widget& own = root.AddComponent<Widget>();
    EXPECT_EQ(root.GetComponentInChildren<Widget>(), &own);
    root.SetActive(false);
    // The search starts at the object itself, so an inactive root yields nothing by default, not
    // even its own component.
    EXPECT_EQ(root.GetComponentInChildren<Widget>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Widget>(true), &own);
}

TEST_F(ComponentQueryTest, GlobalFindSeesActiveObjectsOnly) {
    SceneObject& root = eng::CreateObject("Root");
    SceneObject& sleeping = root.CreateChild("Target");
    sleeping.SetActive(false);
    EXPECT_EQ(eng::FindObject("Target"), nullptr);

    SceneObject& awake = root.CreateChild("Target");
    // The inactive child of the same name was created first. The search must go on past it instead
    // of stopping at the first matching name.
    EXPECT_EQ(eng::FindObject("Target"), &awake);

    SceneObject& underInactive = eng::CreateObject("Parent").CreateChild("Lonely");
    // The object itself stays switched on. Its parent alone hides it, and switching the parent on
    // again is enough to bring it back.
    underInactive.Parent()->SetActive(false);
    EXPECT_EQ(eng::FindObject("Lonely"), nullptr);
    underInactive.Parent()->SetActive(true);
    EXPECT_EQ(eng::FindObject("Lonely"), &underInactive);
}

TEST_F(ComponentQueryTest, GlobalSearchByTypeCoversEveryScene) {
    SceneObject& hidden = eng::CreateObject("Hidden");
    Button& hiddenButton = hidden.AddComponent<Button>();
    hidden.SetActive(false);
    SceneObject& kept = eng::CreateObject("Kept");
    Widget& keptWidget = kept.AddComponent<Widget>();
    // A persistent object must still be found by the global search. In the expected list it
    // follows the shown button, although it was created earlier.
    kept.MarkPersistent();
    Button& shown = eng::CreateObject("Shown").AddComponent<Button>();

    EXPECT_EQ(eng::FindObjectOfType<Button>(), &shown);
    // With inactive objects included, the hidden button comes first because it was created before
    // the shown one.
    EXPECT_EQ(eng::FindObjectOfType<Button>(true), &hiddenButton);
    EXPECT_EQ(eng::FindObjectsOfType<Widget>(), (std::vector<Widget*>{&shown, &keptWidget}));
    // The hidden button, the kept widget and the shown button: both buttons count, since Button
    // derives from Widget.
    EXPECT_EQ(eng::FindObjectsOfType<Widget>(true).size(), 3u);
    EXPECT_EQ(eng::FindObjectOfType<Other>(), nullptr);
}

TEST_F(ComponentQueryTest, PathLookupsComeInAQuietAndALoudForm) {
    SceneObject& canvas = eng::CreateObject("Canvas");
    SceneObject& title = canvas.CreateChild("UI").CreateChild("Title");
    title.AddComponent<Widget>();

    EXPECT_EQ(canvas.FindChild("UI/Title"), &title);
    EXPECT_EQ(canvas.FindChild<Widget>("UI/Title"), title.GetComponent<Widget>());
    EXPECT_EQ(canvas.FindChild("UI/Board"), nullptr);
    EXPECT_EQ(canvas.FindChild<Button>("UI/Title"), nullptr);
    // Empty parts of a path are not skipped: a double or leading slash makes the lookup fail.
    EXPECT_EQ(canvas.FindChild("UI//Title"), nullptr);
    EXPECT_EQ(canvas.FindChild("/UI"), nullptr);
    // Four of the lookups above failed, and none of them may have written a line.
    EXPECT_TRUE(kit.Console().Lines().empty());

    EXPECT_EQ(canvas.RequireChild("UI/Board"), nullptr);
    // The message names the part that is missing and the object where the walk stopped,
    // "Canvas/UI", not just the whole path.
    EXPECT_TRUE(kit.Console().Contains("child 'Board' not found under 'Canvas/UI'"));
    // Here the path leads to an object, but without the wanted component, and that gets a message
    // of its own naming the type.
    EXPECT_EQ(canvas.RequireChild<Button>("UI/Title"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("child 'UI/Title' under 'Canvas' has no component"));
    EXPECT_TRUE(kit.Console().Contains("Button"));
}

TEST_F(ComponentQueryTest, ChildrenKeepTheirOrderAndSiblingIndexCanMoveThem) {
    SceneObject& root = eng::CreateObject("Root");
    SceneObject& a = root.CreateChild("A");
    SceneObject& b = root.CreateChild("B");
    SceneObject& c = root.CreateChild("C");
    EXPECT_EQ(b.GetSiblingIndex(), 1u);
    // Moving C to the front shifts A and B back by one and keeps their order.
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChildren(), (std::vector<SceneObject*>{&c, &a, &b}));
    // A new parent takes the object out of the old parent's list, so the root keeps only C and B.
    a.SetParent(&b);
    EXPECT_EQ(root.GetChildren(), (std::vector<SceneObject*>{&c, &b}));
    EXPECT_EQ(a.GetFullPath(), "Root/B/A");
    root.SetParent(&a);  // into its own descendant: refused
    // Accepting the move would have closed a loop of Root, B and A. The refusal leaves the root
    // without a parent, as before.
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_TRUE(kit.Console().Contains("cannot be moved under its own descendant"));
}

}  // namespace
