/*
 * Exercises path lookups over a snapshot of a small object tree. Fixture set-up builds the tree
 * and wraps it in a hierarchy, which answers with nodes, objects or components and remembers the
 * last walk to shorten the next one. Because of that memory the order of lookups matters, and the
 * walk count in the statistics shows how much was reused. The other tests cover which misses and
 * fallbacks are logged, and the prefix comparison by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/SceneObjectHierarchy.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

namespace {

using jyr::utils::HierarchyNode;
using jyr::utils::LogCategory;
using jyr::utils::SceneObjectHierarchy;

// The expected log texts contain these type names together with the anonymous namespace, so
// renaming or moving the types changes the messages to match.
struct Label : eng::Component {};
struct Marker : eng::Component {};

// Root
//   A
//     B
//       C (Label)
//       D (Label, Marker)
//     X
//   Twin          first of two siblings named alike
//     First
//   Twin          second one, unreachable
//     Second
class SceneObjectHierarchyTest : public kit::EngineFixture {
protected:
    void SetUp() override {
        eng::SceneObject& root = eng::CreateObject("Root");
        eng::SceneObject& a = root.CreateChild("A");
        eng::SceneObject& b = a.CreateChild("B");
        b.CreateChild("C").AddComponent<Label>();
        eng::SceneObject& d = b.CreateChild("D");
        d.AddComponent<Label>();
        d.AddComponent<Marker>();
        a.CreateChild("X");
        root.CreateChild("Twin").CreateChild("First");
        root.CreateChild("Twin").CreateChild("Second");
        // 100 is the largest number of segments a path may have, and the slash is the separator.
        hierarchy = std::make_unique<SceneObjectHierarchy>(root, 100, '/');
    }

    std::unique_ptr<SceneObjectHierarchy> hierarchy;
};

// Children are matched by name, so the second Twin is hidden behind the first and its child Second
// cannot be reached by path.
TEST_F(SceneObjectHierarchyTest, OnlyTheFirstOfTwoNamesakesIsInTheSnapshot) {
    ASSERT_NE(hierarchy->GetNode("Twin/First", false), nullptr);
    EXPECT_EQ(hierarchy->GetNode("Twin/Second", false), nullptr);
    EXPECT_EQ(hierarchy->GetSceneObject("Twin", false)->GetChild(0)->Name(), "First");
}

// One step of a sequence. Its walk count depends on the steps before it, so rows cannot be
// reordered without working the counts out again.
struct Lookup {
    std::string path;
    bool found;
    std::size_t walked;  // segments the lookup walked down the tree
};

struct Sequence {
    std::string name;
    std::vector<Lookup> lookups;
};

// Each lookup reuses the nodes of the prefix it shares with the previous
// successful walk and walks only the rest.
TEST_F(SceneObjectHierarchyTest, LookupsWalkOnlyWhatTheyDoNotShareWithThePreviousPath) {
    // One A and a hundred B make 101 segments, one more than the limit given in set-up.
    const std::string tooDeep = [] {
        std::string path = "A";
        for (int i = 0; i < 100; ++i) path += "/B";
        return path;
    }();
    // Take the third row: A/B/C walks three segments, then A/Missing/C shares A and fails after
    // walking one. That leaves only A to reuse, so A/B walks one segment, whereas directly after
    // A/B/C it would walk none. A failure can shorten the remembered path but does not extend it:
    // A/Nope walks two segments both times. A path over the limit is refused before any walk and
    // leaves the remembered path alone, so A/B/D still walks just one.
    const std::vector<Sequence> sequences = {
        {"sibling after sibling", {{"A/B/C", true, 3}, {"A/B/D", true, 1}}},
        {"back up and down again", {{"A/B/C", true, 3}, {"A/X", true, 1}, {"A/B/C", true, 2}}},
        {"failure keeps the valid prefix", {{"A/B/C", true, 3}, {"A/Missing/C", false, 1}, {"A/B", true, 1}}},
        {"a repeated path is answered from the cache", {{"A/B/D", true, 3}, {"A/B/D", true, 0}}},
        {"a failed path is not cached", {{"A/Nope", false, 2}, {"A/Nope", false, 2}}},
        {"a shorter path stops inside the cached one", {{"A/B/C", true, 3}, {"A/B", true, 0}, {"A/B/D", true, 1}}},
        {"empty segments match nothing", {{"/A", false, 1}, {"A//B", false, 2}, {"", false, 1}}},
        {"a path deeper than the limit walks nothing", {{"A/B/C", true, 3}, {tooDeep, false, 0}, {"A/B/D", true, 1}}},
    };
    for (const Sequence& sequence : sequences) {
        // Builds a new tree and a new hierarchy, so each sequence starts with nothing remembered
        // and its first lookup pays for the full path.
        SetUp();
        for (const Lookup& lookup : sequence.lookups) {
            HierarchyNode* node = hierarchy->GetNode(lookup.path, false);
            // Cuts the path to 20 characters for the failure message; the too-deep one has 201.
            const std::string where = sequence.name + ": " + lookup.path.substr(0, 20);
            EXPECT_EQ(node != nullptr, lookup.found) << where;
            EXPECT_EQ(hierarchy->Stats().lastWalk, lookup.walked) << where;
            if (node != nullptr) {
                // For a path without a slash rfind gives npos, and adding 1 wraps to 0, so the
                // whole path counts as the leaf.
                const std::string leaf = lookup.path.substr(lookup.path.rfind('/') + 1);
                EXPECT_EQ(node->GetSceneObject()->Name(), leaf) << where;
            }
        }
    }
}

TEST_F(SceneObjectHierarchyTest, VerboseMissesAreLoggedWithThePath) {
    EXPECT_EQ(hierarchy->GetNode("A/Missing/C", true), nullptr);
    EXPECT_TRUE(kit.Log().ContainsError("Missing game object : A/Missing/C"));

    std::string tooDeep = "A";
    for (int i = 0; i < 100; ++i) tooDeep += "/B";
    EXPECT_EQ(hierarchy->GetNode(tooDeep, true), nullptr);
    EXPECT_TRUE(kit.Log().ContainsError("has more than 100 segments"));

    // Without clearing, the errors of the verbose lookups above would make the check for silence
    // fail.
    kit.Log().Clear();
    EXPECT_EQ(hierarchy->GetNode("A/Missing", false), nullptr);
    EXPECT_TRUE(kit.Log().Lines().empty());
}

// Three outcomes are told apart: a gathered component is returned silently, one that is on the
// object but was not gathered is returned with a warning, and one that is absent gives null, with
// an error only if the lookup is verbose.
TEST_F(SceneObjectHierarchyTest, GatheredComponentsAnswerSilentlyOthersWarnOrFail) {
    hierarchy->Load<Label>();
    hierarchy->Load<Label>();  // a second load adds nothing
    // D also carries a Marker, but only Label was loaded, so its node holds one component even
    // after two loads.
    EXPECT_EQ(hierarchy->GetNode("A/B/D", false)->components.size(), 1u);

    EXPECT_NE(hierarchy->GetComponent<Label>("A/B/C", true), nullptr);
    EXPECT_TRUE(kit.Log().Lines().empty());

    EXPECT_NE(hierarchy->GetComponent<Marker>("A/B/D", true), nullptr);
    EXPECT_EQ(kit.Log().Texts(LogCategory::WARNING),
              std::vector<std::string>{"The component (anonymous namespace)::Marker of A/B/D has not been preloaded in "
                                       "the [GameObjectHierarchy]"});

    // C has a Label and no Marker, so here there is nothing to fall back on.
    EXPECT_EQ(hierarchy->GetComponent<Marker>("A/B/C", true), nullptr);
    EXPECT_TRUE(kit.Log().ContainsError("Missing component (anonymous namespace)::Marker in : A/B/C"));

    kit.Log().Clear();
    EXPECT_EQ(hierarchy->GetComponent<Marker>("A/B/C", false), nullptr);
    EXPECT_TRUE(kit.Log().Lines().empty());
}

TEST_F(SceneObjectHierarchyTest, ComponentInChildrenSearchesDirectChildrenOnlyAndAlwaysWarns) {
    hierarchy->Load<Label>();
    // Both C and D carry a Label; the answer is C, the first child. The warning comes although
    // Label was loaded.
    EXPECT_EQ(hierarchy->GetComponentInChildren<Label>("A/B", true), hierarchy->GetComponent<Label>("A/B/C", false));
    EXPECT_EQ(kit.Log().Texts(LogCategory::WARNING).size(), 1u);
    // The direct children of A are B and X, neither with a Label. C and D are one level too deep
    // to count.
    EXPECT_EQ(hierarchy->GetComponentInChildren<Label>("A", true), nullptr);
    EXPECT_TRUE(kit.Log().ContainsError("Missing component (anonymous namespace)::Label in : A"));
}

TEST(FindLowestCommonAncestorTest, AnswersTheLastIndexOfTheSharedPrefix) {
    using V = std::vector<std::string>;
    struct Case {
        V a, b;
        int sizeA, sizeB, expected;
    };
    // The sizes, not the vectors' lengths, bound the comparison. Equal three-part paths with sizes
    // 3 and 2 share indexes 0 and 1, so the answer is 1; a size of 0 leaves nothing to compare and
    // gives -1, the same as differing first parts.
    const std::vector<Case> cases = {
        {{"A", "B", "C"}, {"A", "B", "D"}, 3, 3, 1},  {{"A", "B"}, {"A", "B", "C"}, 2, 3, 1},
        {{"X"}, {"A"}, 1, 1, -1},                     {{"A"}, {"A"}, 1, 0, -1},
        {{"A", "B", "C"}, {"A", "B", "C"}, 3, 2, 1},  {{"A", "B", "C"}, {"A", "B", "C"}, 3, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneObjectHierarchy::findLowestCommonAncestor(c.a, c.b, c.sizeA, c.sizeB), c.expected);
    }
}

}  // namespace
