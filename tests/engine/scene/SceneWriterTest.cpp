/*
 * Round-trips scene trees through XML text and back, and checks that trees the format cannot
 * express make the write fail with a message. Read runs text through the tree builder and returns
 * the roots; Write hands such roots to the writer and returns its text. The tests chain the two
 * and compare either two written texts or the live objects behind them. SetUp registers the
 * component types first, because both directions find a component's type and fields through that
 * registry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <pugixml.hpp>

#include "engine/object/Color.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/SceneWriter.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Ref;
using eng::SceneObject;

// Covers the kinds of field the writer must handle: numbers, bool, string, vector, colour, a list,
// and references to an object, to a component and in a list. The defaults matter, since a field
// equal to its default is left out: the test that writes count as 3 relies on 3 being the value
// here.
struct Sign : eng::Component {
    int count = 3;
    float speed = 0.5f;
    bool lit = false;
    std::string text = "hello";
    glm::vec3 offset{0.0f};
    eng::Color tint{};
    std::vector<std::string> words;
    Ref<SceneObject> target;
    Ref<eng::Transform> pivot;
    std::vector<Ref<SceneObject>> others;
};

// Left out of SetUp on purpose, so the writer meets a component whose type the registry does not
// know.
struct NotRegistered : eng::Component {};

class SceneWriterTest : public kit::EngineFixture {
protected:
    void SetUp() override {
        eng::Transform::Register();
        // The strings are the names used in the XML of the tests. Renaming a member here leaves
        // the text format alone, but changing a string breaks the samples.
        eng::ComponentRegistry::Register<Sign>("Sign")
            .Field("count", &Sign::count)
            .Field("speed", &Sign::speed)
            .Field("lit", &Sign::lit)
            .Field("text", &Sign::text)
            .Field("offset", &Sign::offset)
            .Field("tint", &Sign::tint)
            .Field("words", &Sign::words)
            .Field("target", &Sign::target)
            .Field("pivot", &Sign::pivot)
            .Field("others", &Sign::others);
    }

    // Uses EXPECT, not ASSERT, because the fatal form can only be used in functions that return
    // void. After a bad parse or build the test therefore goes on with whatever roots the builder
    // hands over.
    std::vector<eng::ObjectTreeBuilder::BuiltRoot> Read(const std::string& text) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(text.c_str())) << text;
        eng::ObjectTreeBuilder builder("test.scene");
        // The order is fixed and a step that fails skips the ones after it. Step is called once,
        // not in a loop, so its argument must be large enough for the whole sample to be built in
        // that call.
        const bool built = builder.Prepare(document.child("scene")) && builder.Step(100000) && builder.Finish();
        EXPECT_TRUE(built) << builder.Error() << "\n" << text;
        return builder.TakeRoots();
    }

    // The tops hold raw pointers, so the roots must stay alive during the call. A failed write is
    // recorded and gives an empty string, which keeps the caller running to its own comparison.
    std::string Write(const std::vector<eng::ObjectTreeBuilder::BuiltRoot>& roots) {
        std::vector<eng::SceneWriter::Top> tops;
        for (const auto& root : roots) tops.push_back({root.object.get(), root.persistent});
        const auto written = eng::SceneWriter::WriteFile(tops, "scene");
        EXPECT_TRUE(written) << written.error;
        return written ? *written.value : std::string();
    }
};

const char* const SAMPLE = R"(<scene>
  <object name="City &amp; &quot;Port&quot;" persistent="true">
    <component type="Transform"><field name="localPosition">1.5 0 -2</field><field name="localRotation">0 0.2 0.1 0.9</field><field name="localScale">-1 1 1</field></component>
    <component type="Sign"><field name="count">-7</field><field name="speed">0.1</field><field name="lit">true</field><field name="text">a &lt;b&gt;</field><field name="offset">1e-07 2 3</field><field name="tint">0.25 0.5 1 0.75</field><field name="words"><item>one</item><item>two</item></field><field name="target">City &amp; &quot;Port&quot;/Block/Second</field><field name="pivot">City &amp; &quot;Port&quot;/Block</field><field name="others"><item>Other</item><item /></field></component>
    <object name="Block">
      <component type="Transform"><field name="localRotation">0 191.2 0</field></component>
      <object name="Second" active="false" />
      <object name="Empty" />
    </object>
  </object>
  <object name="Other" />
</scene>)";

TEST_F(SceneWriterTest, AWrittenTreeReadsBackAsTheSameTree) {
    const auto first = Read(SAMPLE);
    const std::string text = Write(first);
    const auto second = Read(text);
    ASSERT_EQ(second.size(), 2u);
    // The second write is compared with the first, not with SAMPLE, because the writer has its own
    // form, such as the XML header. Equal texts show that nothing drifts from one trip to the
    // next.
    EXPECT_EQ(Write(second), text);

    const SceneObject& city = *second[0].object;
    EXPECT_EQ(city.Name(), "City & \"Port\"");
    EXPECT_TRUE(second[0].persistent);
    EXPECT_FALSE(second[1].persistent);
    const auto* sign = city.GetComponent<Sign>();
    ASSERT_NE(sign, nullptr);
    const auto* before = first[0].object->GetComponent<Sign>();
    EXPECT_EQ(sign->count, -7);
    // Compared with the value of the first load rather than a literal, so the check is that
    // writing loses no bits of the float.
    EXPECT_EQ(sign->speed, before->speed);
    EXPECT_TRUE(sign->lit);
    EXPECT_EQ(sign->text, "a <b>");
    EXPECT_EQ(sign->offset, before->offset);
    EXPECT_EQ(sign->tint.a, 0.75f);
    EXPECT_EQ(sign->words, (std::vector<std::string>{"one", "two"}));
    // References must point into the second tree. A pointer into the first one would fail here,
    // although the names are the same.
    EXPECT_EQ(sign->target.Get(), city.FindChild("Block/Second"));
    // The path in the file names the object Block, yet the field receives the Transform on it, as
    // the type of the field asks.
    EXPECT_EQ(sign->pivot.Get(), city.FindChild("Block")->GetComponent<eng::Transform>());
    ASSERT_EQ(sign->others.size(), 2u);
    EXPECT_EQ(sign->others[0].Get(), second[1].object.get());
    // The empty item keeps its place as a null reference, so the list still has two entries.
    EXPECT_EQ(sign->others[1].Get(), nullptr);
    EXPECT_FALSE(city.FindChild("Block/Second")->IsActiveSelf());

    const auto* transform = city.GetComponent<eng::Transform>();
    const auto* original = first[0].object->GetComponent<eng::Transform>();
    // The four numbers in SAMPLE are not of unit length (0.04 + 0.01 + 0.81 = 0.86), so the first
    // load is the measure here and not the text.
    EXPECT_EQ(transform->localRotation, original->localRotation);
    EXPECT_EQ(transform->localScale, glm::vec3(-1.0f, 1.0f, 1.0f));
    EXPECT_EQ(city.FindChild("Block")->GetComponent<eng::Transform>()->localRotation,
              first[0].object->FindChild("Block")->GetComponent<eng::Transform>()->localRotation);
}

TEST_F(SceneWriterTest, FieldsAtTheirDefaultsAreLeftOutAndAuthoredAnglesStayAngles) {
    // Position 0 0 0 and count 3 equal the defaults and must vanish. The angle 191.2 must survive
    // as written: deriving angles from a quaternion could give the same turn under another number,
    // such as -168.8.
    const std::string text = Write(Read(R"(<scene>
  <object name="Root">
    <component type="Transform"><field name="localPosition">0 0 0</field><field name="localRotation">0 191.2 0</field></component>
    <component type="Sign"><field name="count">3</field></component>
  </object>
</scene>)"));
    // The match is exact, down to indentation and the final newline. Sign remains as an empty
    // element, because dropping it would lose the component itself.
    EXPECT_EQ(text, R"(<?xml version="1.0" encoding="UTF-8"?>
<scene>
  <object name="Root">
    <component type="Transform"><field name="localRotation">0 191.2 0</field></component>
    <component type="Sign" />
  </object>
</scene>
)");
}

TEST_F(SceneWriterTest, WhatAFileCannotHoldFailsTheWriteNamingTheObject) {
    SceneObject& outside = eng::CreateObject("Outside");
    auto top = SceneObject::CreateDetached("Top");
    top->CreateChild("Twin");
    // Both children have the path Top/Twin, so a path cannot tell the second from the first, and a
    // reference to it has to be refused.
    SceneObject& secondTwin = top->CreateChild("Twin");

    struct Case {
        const char* what;
        std::function<void(SceneObject&)> arrange;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"a reference outside the tree", [&](SceneObject& object) { object.AddComponent<Sign>().target = Ref<SceneObject>(&outside); },
         "outside the written objects"},
        {"a reference a path cannot name", [&](SceneObject& object) { object.AddComponent<Sign>().target = Ref<SceneObject>(&secondTwin); },
         "outside the written objects"},
        {"an unregistered component", [](SceneObject& object) { object.AddComponent<NotRegistered>(); },
         "unregistered type"},
    };
    for (const Case& c : cases) {
        // Each case gets a new holder that is destroyed at the end of the loop, so the fault of
        // one case cannot cause the failure expected of the next.
        SceneObject& holder = top->CreateChild("Holder");
        c.arrange(holder);
        const auto written = eng::SceneWriter::WriteFile({{top.get(), false}}, "scene");
        EXPECT_FALSE(written) << c.what;
        EXPECT_NE(written.error.find(c.fragment), std::string::npos) << c.what << ": " << written.error;
        EXPECT_NE(written.error.find("Top/Holder"), std::string::npos) << c.what << ": " << written.error;
        eng::DestroyImmediate(holder);
    }
}

TEST_F(SceneWriterTest, OneSubtreeIsWrittenAtItsDepthWithPathsFromTheFileTop) {
    const auto roots = Read(R"(<scene>
  <object name="Root">
    <object name="Inner">
      <component type="Sign"><field name="target">Root/Inner/Leaf</field></component>
      <object name="Leaf" />
    </object>
  </object>
</scene>)");
    // The depth of 2 indents the element by four spaces. The last argument gives the top that
    // paths start from, which is why the target reads Root/Inner/Leaf although Root itself is not
    // written.
    const auto written = eng::SceneWriter::WriteObject(*roots[0].object->FindChild("Inner"), 2, {roots[0].object.get()});
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(*written.value, "    <object name=\"Inner\">\n"
                              "      <component type=\"Sign\"><field name=\"target\">Root/Inner/Leaf</field></component>\n"
                              "      <object name=\"Leaf\" />\n"
                              "    </object>\n");
}

}  // namespace
