/*
 * Checks how the text of an XML field becomes a typed value, and how component types are
 * registered by name. The reading cases go through ReadField, which builds a one-node document and
 * hands back the context's error text; Accepts turns an empty error into true. The registry cases
 * run in the engine fixture because they also read the console and create an object.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/FieldTraits.h"
#include "tests/kit/EngineFixture.h"

namespace {

// Reads `text` as a field of type T; answers the error text ("" on success).
template <class T>
std::string ReadField(const std::string& text, T& out) {
    pugi::xml_document document;
    pugi::xml_node field = document.append_child("field");
    field.text().set(text.c_str());
    eng::FieldReadContext context;
    eng::FieldTraits<T>::Read(field, out, context);
    return context.Error();
}

template <class T>
bool Accepts(const std::string& text) {
    T value{};
    return ReadField(text, value).empty();
}

struct TextCase {
    const char* text;
    bool accepted;
};

TEST(FieldTraitsTest, NumbersAreReadWholeAndLocaleFree) {
    // Blanks around the number and a leading plus are allowed, but the whole text must be used, so
    // "4x" and "1.5" fail instead of giving 4 and 1. 99999999999 fails because it does not fit a
    // 32-bit int.
    for (const TextCase& c : {TextCase{"42", true}, TextCase{" -7 ", true}, TextCase{"+3", true}, TextCase{"", false},
                              TextCase{"4x", false}, TextCase{"1.5", false}, TextCase{"99999999999", false}}) {
        EXPECT_EQ(Accepts<int>(c.text), c.accepted) << "int '" << c.text << "'";
    }
    // A comma is not a decimal point, and "2,5" must not pass as 2 with the rest ignored.
    for (const TextCase& c : {TextCase{"2.5", true}, TextCase{"-0.25", true}, TextCase{"1e3", true},
                              TextCase{"2,5", false}, TextCase{"fast", false}}) {
        EXPECT_EQ(Accepts<float>(c.text), c.accepted) << "float '" << c.text << "'";
    }
    float value = 0.0f;
    EXPECT_TRUE(ReadField("  0.5\n", value).empty());
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST(FieldTraitsTest, BoolsVectorsAndColoursHaveStrictForms) {
    for (const TextCase& c : {TextCase{"true", true}, TextCase{"0", true}, TextCase{"yes", false}, TextCase{"True", false}}) {
        EXPECT_EQ(Accepts<bool>(c.text), c.accepted) << "bool '" << c.text << "'";
    }
    // Exactly three numbers, parted by blanks or commas; too few and too many both fail.
    for (const TextCase& c : {TextCase{"1 2 3", true}, TextCase{"1,2,3", true}, TextCase{"1 2", false},
                              TextCase{"1 2 3 4", false}, TextCase{"1 b 3", false}}) {
        EXPECT_EQ(Accepts<glm::vec3>(c.text), c.accepted) << "vec3 '" << c.text << "'";
    }
    eng::Color colour;
    EXPECT_TRUE(ReadField("0.1 0.2 0.3", colour).empty());
    // Three numbers leave alpha at 1.
    EXPECT_EQ(colour, (eng::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_FALSE(Accepts<eng::Color>("1 1"));
}

struct Sample : eng::Component {
    int value = 0;
};
struct Rival : eng::Component {};

class ComponentRegistryTest : public kit::EngineFixture {};

TEST_F(ComponentRegistryTest, RegisteringAgainRestartsTheFieldsAndNamesAreNotShared) {
    eng::ComponentRegistry::Register<Sample>("Sample").Field("value", &Sample::value);
    // The second registration starts the field list anew; appending would give two fields below.
    eng::ComponentRegistry::Register<Sample>("Sample").Field("value", &Sample::value);
    const eng::ComponentType* type = eng::ComponentRegistry::Find("Sample");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->fields.size(), 1u);
    EXPECT_EQ(eng::ComponentRegistry::Find<Sample>(), type);

    // The name stays with Sample, so Rival ends up with no registration at all.
    eng::ComponentRegistry::Register<Rival>("Sample");
    EXPECT_EQ(eng::ComponentRegistry::Find<Rival>(), nullptr);
    EXPECT_TRUE(kit.Console().Contains("the name 'Sample' is already registered for another type"));

    // A type keeps its first name, so the second one is not added and the count stays 1.
    eng::ComponentRegistry::Register<Sample>("Other");
    EXPECT_EQ(eng::ComponentRegistry::Find("Other"), nullptr);
    EXPECT_EQ(eng::ComponentRegistry::Count(), 1u);

    eng::SceneObject& object = eng::CreateObject("Object");
    EXPECT_EQ(object.AddComponent<Sample>().Type(), type);
    // An unregistered type can still be added to an object; it just has no ComponentType.
    EXPECT_EQ(object.AddComponent<Rival>().Type(), nullptr);
}

}  // namespace
