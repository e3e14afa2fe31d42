/*
 * Checks that an object tree, read from a template file or taken from a live object, can be copied
 * into an independent one, and that resources load by safe relative paths. Fixture tests first
 * register Card with its fields and write a template that uses it, then instantiate and compare
 * the copy with its source. The main concern is references: those into the copied tree must point
 * into the copy, those leaving it must stay as they were. Failures show up as a null result, or a
 * missing component, together with a console message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TemplateAsset.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Ref;
using eng::SceneObject;

// Carries a plain value and references to both objects and components. awakeCount is not among the
// registered fields, so it tells how often this very instance awoke.
struct Card : eng::Component {
    int value = 0;
    Ref<SceneObject> face;
    Ref<Card> partner;
    Ref<SceneObject> outside;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

struct Unregistered : eng::Component {};

class InstantiateTest : public kit::EngineFixture {
protected:
    // The template names the component type and its fields by the strings registered here, so the
    // two must agree. The face path starts with the name of the template's root object.
    void SetUp() override {
        eng::ComponentRegistry::Register<Card>("Card")
            .Field("value", &Card::value)
            .Field("face", &Card::face)
            .Field("partner", &Card::partner)
            .Field("outside", &Card::outside);
        kit.WriteAsset("Gui_Assets/Prefabs/Card.template", R"(<template>
  <object name="Card">
    <component type="Card"><field name="value">7</field><field name="face">Card/Face</field></component>
    <object name="Face" active="false"/>
  </object>
</template>)");
    }
};

TEST_F(InstantiateTest, TemplateInstantiatesTwiceIntoIndependentCopies) {
    SceneObject& parent = eng::CreateObject("Hand");
    // The path is given without its .template extension.
    SceneObject* first = eng::Instantiate("Gui_Assets/Prefabs/Card", &parent);
    SceneObject* second = eng::Instantiate("Gui_Assets/Prefabs/Card", &parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(parent.ChildCount(), 2u);

    Card* a = first->GetComponent<Card>();
    Card* b = second->GetComponent<Card>();
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(a->awakeCount, 1);
    EXPECT_EQ(a->face.Get(), first->FindChild("Face"));
    EXPECT_EQ(b->face.Get(), second->FindChild("Face"));
    EXPECT_FALSE(first->FindChild("Face")->IsActiveSelf());

    a->value = 99;
    EXPECT_EQ(b->value, 7);
    // If both copies shared one Face, destroying the first copy would also empty the second one's
    // reference.
    eng::DestroyImmediate(*first);
    EXPECT_TRUE(b->face);
}

TEST_F(InstantiateTest, LiveCopyRemapsReferencesInsideTheSubtreeAndKeepsOutsideOnes) {
    SceneObject& elsewhere = eng::CreateObject("Elsewhere");
    SceneObject& original = eng::CreateObject("Pair");
    SceneObject& left = original.CreateChild("Left");
    SceneObject& right = original.CreateChild("Right");
    Card& leftCard = left.AddComponent<Card>();
    Card& rightCard = right.AddComponent<Card>();
    leftCard.value = 3;
    // Left points at Right once as a component and once as an object. Both must be remapped to the
    // copy's Right, while elsewhere lies outside the tree and is kept.
    leftCard.partner = Ref<Card>(rightCard);
    leftCard.face = Ref<SceneObject>(right);
    leftCard.outside = Ref<SceneObject>(elsewhere);
    right.SetActive(false);

    SceneObject& copy = eng::Instantiate(original);
    EXPECT_EQ(copy.GetScene(), eng::Runtime::Get().Scenes().GetActiveScene());
    Card* copiedLeft = copy.FindChild<Card>("Left");
    ASSERT_NE(copiedLeft, nullptr);
    EXPECT_EQ(copiedLeft->value, 3);
    EXPECT_EQ(copiedLeft->partner.Get(), copy.FindChild<Card>("Right"));
    EXPECT_EQ(copiedLeft->face.Get(), copy.FindChild("Right"));
    EXPECT_EQ(copiedLeft->outside.Get(), &elsewhere);
    EXPECT_FALSE(copy.FindChild("Right")->IsActiveSelf());
    EXPECT_NE(copiedLeft, &leftCard);
}

// A deep tree is copied level by level in its order, with references into
// it remapped to the copy.
TEST_F(InstantiateTest, DeepTreesAreCopiedWholeAndInOrder) {
    const std::size_t depth = eng::ObjectTreeBuilder::MAX_DEPTH;
    SceneObject& original = eng::CreateObject("Level1");
    SceneObject* deepest = &original;
    for (std::size_t i = 2; i <= depth; ++i) {
        deepest = &deepest->CreateChild("Level" + std::to_string(i));
        // At i == 3 deepest is Level3, so its parent Level2 gets Sibling as a second child, after
        // Level3.
        if (i == 3) deepest->Parent()->CreateChild("Sibling");
    }
    original.AddComponent<Card>().face = Ref<SceneObject>(*deepest);

    SceneObject& copy = eng::Instantiate(original);
    const SceneObject* walked = &copy;
    std::size_t level = 1;
    while (walked->ChildCount() > 0) {
        // level still belongs to the object being looked at, as it is raised only after stepping
        // down. Level2 is thus the one that must show two children in their original order.
        if (level == 2) {
            ASSERT_EQ(walked->ChildCount(), 2u);
            EXPECT_EQ(walked->GetChild(1)->Name(), "Sibling");
        }
        // The chain runs through first children, since Sibling was added second, so the walk ends
        // at the copy of the deepest object.
        walked = walked->GetChild(0);
        EXPECT_EQ(walked->Name(), "Level" + std::to_string(++level));
    }
    EXPECT_EQ(level, depth);
    EXPECT_EQ(copy.GetComponent<Card>()->face.Get(), walked);
    EXPECT_NE(walked, deepest);
}

TEST_F(InstantiateTest, UnregisteredComponentsAreLeftOutOfACopyWithAnError) {
    SceneObject& original = eng::CreateObject("Thing");
    original.AddComponent<Unregistered>();
    SceneObject& copy = eng::Instantiate(original);
    // Only the component is dropped; the object itself is still copied.
    EXPECT_EQ(copy.ComponentCount(), 0u);
    EXPECT_TRUE(kit.Console().Contains("is not of a registered type and is left out of the copy"));
}

TEST_F(InstantiateTest, MissingOrUnsafeTemplatePathsLogTheirPathAndAnswerNull) {
    EXPECT_EQ(eng::Instantiate("Gui_Assets/Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("cannot load the template 'Gui_Assets/Prefabs/Nothing'"));
    EXPECT_EQ(eng::Instantiate("../outside"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("not a relative path inside the assets folder"));
    // Instantiate answers with a single root object, so a template with two at the top is refused.
    kit.WriteAsset("Broken.template", "<template><object name=\"A\"/><object name=\"B\"/></template>");
    EXPECT_EQ(eng::Instantiate("Broken"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("exactly one <object>"));
}

TEST(ResourcePathTest, OnlyPlainRelativePathsAreSafe) {
    for (const char* safe : {"Sounds/FX/Click", "Fonts/Main", "a"}) EXPECT_TRUE(eng::Resources::IsSafeRelativePath(safe)) << safe;
    // The check goes by the form of the path, not by where it leads: a/../b is refused although it
    // would stay inside the folder.
    for (const char* unsafe : {"", "/etc/passwd", "../x", "a/../b", "a//b", "a/", "./a", "a\\b"}) {
        EXPECT_FALSE(eng::Resources::IsSafeRelativePath(unsafe)) << unsafe;
    }
}

// A resource kind of the test's own, to show the kinds are open.
struct Note {
    static constexpr std::string_view KIND = "note";
    // The test's asset is a .note file, so it is found although .txt comes first in this list.
    static std::vector<std::string> Extensions() { return {".txt", ".note"}; }
    static eng::Outcome<std::shared_ptr<Note>> Read(const std::filesystem::path& file) {
        auto note = std::make_shared<Note>();
        note->file = file.filename().string();
        // Counts real reads, which lets the test tell a cached load from a second one.
        ++reads;
        return eng::Outcome<std::shared_ptr<Note>>::Success(std::move(note));
    }
    std::string file;
    static inline int reads = 0;
};

TEST_F(InstantiateTest, ResourceKindsAreOpenAndLoadsAreCached) {
    kit.WriteAsset("Texts/Hello.note", "hi");
    // The counter is static and outlives a single test, so it is reset before counting.
    Note::reads = 0;
    auto first = kit.Engine().GetResources().Load<Note>("Texts/Hello");
    auto second = kit.Engine().GetResources().Load<Note>("Texts/Hello");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->file, "Hello.note");
    EXPECT_EQ(Note::reads, 1);
    EXPECT_EQ(kit.Engine().GetResources().Load<Note>("Texts/Missing"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("Texts/Missing"));
}

}  // namespace
