// The scene and template reader: the shape check, the build in steps and
// the references. Invariants: a file that builds gives exactly one object
// per <object> element, nested no deeper than the limit, with the names of
// the file; a file that does not build gives a message and no roots.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "fuzz/FuzzCheck.h"

namespace {

enum class Mood { Calm = 0, Busy = 1 };

// A component with a field of every kind the files can hold.
struct Probe : eng::Component {
    std::string title;
    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    Mood mood = Mood::Calm;
    glm::vec3 offset{0.0f};
    eng::Color tint;
    std::vector<std::string> tags;
    eng::Ref<eng::SceneObject> target;
    eng::Ref<Probe> peer;
    std::vector<eng::Ref<eng::SceneObject>> links;
};

void RegisterProbe() {
    eng::ComponentRegistry::Register<Probe>("Probe")
        .Field("title", &Probe::title)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("mood", &Probe::mood)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("tags", &Probe::tags)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Field("links", &Probe::links);
}

// Pairs each built object with its element, walking both trees with a stack.
std::size_t CheckAgainstFile(const eng::SceneObject& root, const pugi::xml_node& element) {
    struct Pair {
        const eng::SceneObject* object;
        pugi::xml_node element;
        std::size_t depth;
    };
    std::vector<Pair> pending{{&root, element, 1}};
    std::size_t count = 0;
    while (!pending.empty()) {
        const Pair pair = pending.back();
        pending.pop_back();
        ++count;
        FUZZ_CHECK(pair.depth <= eng::ObjectTreeBuilder::MAX_DEPTH, "no object lies deeper than the limit");
        FUZZ_CHECK(pair.object->Name() == pair.element.attribute("name").value(), "an object has its element's name");
        std::size_t index = 0;
        for (pugi::xml_node child = pair.element.child("object"); child; child = child.next_sibling("object")) {
            FUZZ_CHECK(index < pair.object->ChildCount(), "every child element became a child object");
            pending.push_back({pair.object->GetChild(index++), child, pair.depth + 1});
        }
        FUZZ_CHECK(index == pair.object->ChildCount(), "no child object without its element");
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Objects are built outside the world, but their components still meet
    // the runtime; it reads no file here. Refusals are logged on every run.
    static eng::Runtime runtime(eng::Runtime::Settings{std::filesystem::temp_directory_path()});
    eng::Console::SetSink([](const eng::ConsoleLine&) {});
    RegisterProbe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    pugi::xml_node container = document.child("scene");
    if (!container) container = document.child("template");
    if (!container) return 0;

    eng::ObjectTreeBuilder builder("fuzz input");
    // Small steps, as a scene is built over frames.
    bool built = builder.Prepare(container);
    while (built && !builder.Step(7)) built = !builder.Failed();
    built = built && builder.Finish();
    std::vector<eng::ObjectTreeBuilder::BuiltRoot> roots = builder.TakeRoots();
    if (!built) {
        FUZZ_CHECK(!builder.Error().empty(), "a refused file says why");
        return 0;
    }
    FUZZ_CHECK(builder.BuiltCount() == builder.TotalCount(), "every object counted was built");
    std::size_t objects = 0;
    std::size_t index = 0;
    for (pugi::xml_node top = container.child("object"); top; top = top.next_sibling("object")) {
        FUZZ_CHECK(index < roots.size(), "every top element became a root");
        objects += CheckAgainstFile(*roots[index++].object, top);
    }
    FUZZ_CHECK(index == roots.size() && objects == builder.TotalCount(), "the roots are the file's top objects");
    return 0;
}
