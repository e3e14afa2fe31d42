/*
 * Checks the helpers that search an object's descendants for components or objects, look objects
 * up by name and switch canvas groups. The fixture's tree repeats the name X at two depths and
 * puts an active object under an inactive parent, so that search order and activity filters give
 * different answers. Each component carries a label, and the tests compare labels to see which
 * candidate won. Reports go to two places, the log and the console, and the tests check them
 * separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/SceneObjectUtils.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

namespace {

using jyr::utils::SceneObjectUtils;

// The type name, with its anonymous namespace, is part of the expected console messages.
struct Tag : eng::Component {
    std::string label;
};

Tag& Tagged(eng::SceneObject& object, const std::string& label) {
    Tag& tag = object.AddComponent<Tag>();
    tag.label = label;
    return tag;
}

// Root
//   First
//     X (Tag "grandchild")
//   Hidden (inactive)
//     Shown (Tag "active under inactive")
//   X (Tag "child")
class SceneObjectUtilsTest : public kit::EngineFixture {
protected:
    void SetUp() override {
        root = &eng::CreateObject("Root");
        eng::SceneObject& first = root->CreateChild("First");
        Tagged(first.CreateChild("X"), "grandchild");
        eng::SceneObject& hidden = root->CreateChild("Hidden");
        // Switches off only Hidden's own flag. Shown keeps its own flag on but is inactive in the
        // hierarchy, the case in which the two activity filters disagree.
        hidden.SetActive(false);
        Tagged(hidden.CreateChild("Shown"), "active under inactive");
        Tagged(root->CreateChild("X"), "child");
    }

    // Gives the label of the component found, or "none" for null, so no test label may be "none".
    // The required flag comes last here but before depthFirst in the call below.
    std::string Find(const std::string& name, bool recursive, bool depthFirst, int self, int hierarchy,
                     bool required = false) {
        Tag* tag = SceneObjectUtils::GetComponentInChildren<Tag>(root, name, recursive, required, depthFirst, self,
                                                                 hierarchy);
        return tag ? tag->label : "none";
    }

    eng::SceneObject* root = nullptr;
};

// Root's own child X is listed after First, whose child is also named X. Going level by level
// reaches the direct child; going depth first enters First before it and finds the grandchild.
TEST_F(SceneObjectUtilsTest, DirectChildrenComeBeforeGrandchildrenUnlessDepthFirst) {
    EXPECT_EQ(Find("X", true, false, 0, 0), "child");
    EXPECT_EQ(Find("X", true, true, 0, 0), "grandchild");
    EXPECT_EQ(Find("X", false, false, 0, 0), "child");
    // Shown lies two levels down, so a search that is not recursive cannot see it.
    EXPECT_EQ(Find("Shown", false, false, 0, 0), "none");
    EXPECT_EQ(Find("", true, false, 0, 0), "child");
    // The parent itself is never a candidate.
    Tagged(*root, "root");
    EXPECT_EQ(Find("", false, false, 0, 0), "child");
}

// In both filters 0 means no restriction. For the own flag 1 asks for active; for the hierarchy 1
// asks for active and 2 for inactive. Shown passes own flag 1 and hierarchy 2, but not hierarchy
// 1.
TEST_F(SceneObjectUtilsTest, ActivityFiltersSelectByOwnFlagAndByHierarchy) {
    EXPECT_EQ(Find("Shown", true, false, 1, 0), "active under inactive");
    EXPECT_EQ(Find("Shown", true, false, 0, 1), "none");
    EXPECT_EQ(Find("Shown", true, false, 0, 2), "active under inactive");
    // 7 is not taken as "no restriction": both objects named X are active, and still neither
    // matches.
    EXPECT_EQ(Find("X", true, false, 0, 7), "none");
}

TEST_F(SceneObjectUtilsTest, ImpossibleFilterPairsAreReportedButStillSearched) {
    // The pair is logged when the component is required, yet the search goes on and finds Shown,
    // whose own flag is on under an inactive parent.
    EXPECT_EQ(Find("Shown", true, false, 1, 2, true), "active under inactive");
    EXPECT_TRUE(kit.Log().ContainsError(
        "GetComponentInChildren - Parameters is in an impossible condtion : iIsActiveSelf : 1, iIsActiveInHierachy : 2"));

    // Here the search fails as well, so two reports are expected: the filter pair in the log and
    // the missing component in the console.
    EXPECT_EQ(Find("Shown", true, false, 2, 1, true), "none");
    EXPECT_TRUE(kit.Log().ContainsError("iIsActiveSelf : 2, iIsActiveInHierachy : 1"));
    EXPECT_TRUE(kit.Console().Contains("GetComponentInChildren - Missing Component Shown ((anonymous namespace)::Tag) "
                                       "in game object (Root)"));

    // Not required: neither the filter report nor the console error.
    kit.Log().Clear();
    kit.Console().Clear();
    EXPECT_EQ(Find("Nothing", true, false, 1, 2, false), "none");
    EXPECT_TRUE(kit.Log().Lines().empty());
    EXPECT_TRUE(kit.Console().Lines().empty());
}

TEST_F(SceneObjectUtilsTest, ComponentsInChildrenListsDescendantsInPreOrder) {
    std::vector<std::string> labels;
    // With the second argument true, inactive objects are included and the root is left out.
    // First's subtree comes before Hidden's, and the direct child X comes last.
    for (Tag* tag : SceneObjectUtils::GetComponentsInChildren<Tag>(root, true, false)) labels.push_back(tag->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"grandchild", "active under inactive", "child"}));

    // The engine's own search: the parent and its active descendants.
    Tagged(*root, "root");
    labels.clear();
    // Shown drops out because its parent is inactive, and the component just added to the root now
    // leads the list.
    for (Tag* tag : SceneObjectUtils::GetComponentsInChildren<Tag>(root, false, false)) labels.push_back(tag->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"root", "grandchild", "child"}));

    eng::SceneObject& empty = root->CreateChild("Empty");
    // The third argument asks for a report when nothing is found. The message names the object by
    // its full path.
    EXPECT_TRUE(SceneObjectUtils::GetComponentsInChildren<Tag>(&empty, true, true).empty());
    EXPECT_TRUE(kit.Console().Contains("Missing Component ((anonymous namespace)::Tag) in game object (Root/Empty)"));
}

// A search below a given parent reaches inactive branches, whereas the global lookup by name does
// not, even though Shown's own flag is on.
TEST_F(SceneObjectUtilsTest, ObjectLookupsByNameAndPath) {
    EXPECT_EQ(SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "Shown", false)->GetFullPath(),
              "Root/Hidden/Shown");
    EXPECT_EQ(SceneObjectUtils::GetFullPath(root->GetChild(0)->GetChild(0)), "Root/First/X");

    EXPECT_EQ(SceneObjectUtils::GetSceneObject("First", true), root->GetChild(0));
    // The global lookup sees active objects only.
    EXPECT_EQ(SceneObjectUtils::GetSceneObject("Shown", true), nullptr);
    EXPECT_TRUE(kit.Console().Contains("Missing GameObject (Shown)"));
}

TEST_F(SceneObjectUtilsTest, CanvasGroupsAreTakenOrCreatedAndShownOrHidden) {
    eng::SceneObject& panel = *root->GetChild(0);
    eng::CanvasGroup& group = SceneObjectUtils::getOrCreateCanvasGroup(panel);
    // The second call must return the group made by the first. Comparing addresses and counting
    // the components rules out a duplicate.
    EXPECT_EQ(&SceneObjectUtils::getOrCreateCanvasGroup(panel), &group);
    EXPECT_EQ(panel.GetComponents<eng::CanvasGroup>().size(), 1u);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);

    struct State {
        float alpha;
        bool interactable, blocksRaycasts;
    };
    // Hiding comes first because the new group starts with both flags on; that way each step has
    // flags to change. The three fields must move together, or a group with alpha 0 would still
    // take input.
    for (const auto& [show, expected] : {std::pair{false, State{0.0f, false, false}}, std::pair{true, State{1.0f, true, true}}}) {
        SceneObjectUtils::showCanvasGroup(group, show);
        EXPECT_EQ(group.alpha, expected.alpha);
        EXPECT_EQ(group.interactable, expected.interactable);
        EXPECT_EQ(group.blocksRaycasts, expected.blocksRaycasts);
    }
}

}  // namespace
