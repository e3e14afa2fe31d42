#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/object/FieldContext.h"
#include "engine/object/SceneObject.h"

namespace eng {

class SceneObject;

// Builds the object trees of a scene or template file outside the world, in
// steps, so a large scene can be built over several frames:
//
//   <scene>                                  (or <template>, with one object)
//     <object name="Canvas" active="true" persistent="false">
//       <component type="RegisteredName">
//         <field name="speed">2</field>
//       </component>
//       <object name="Child"/>
//     </object>
//   </scene>
//
// Prepare checks the whole shape first (names, registered component types,
// known field names); Step builds objects in file order; Finish fills the
// references. Any error stops the build; the caller then drops what was built,
// which never reached the world, so nothing of a bad file is loaded.
//
// Objects may nest at most MAX_DEPTH deep (a top object is at depth 1): a
// deeper file is refused by Prepare, since every walk over a loaded tree
// (activation, destruction, copies) goes down its levels.
class ObjectTreeBuilder {
public:
    static constexpr std::size_t MAX_DEPTH = 1000;

    // `source` names the file in messages.
    explicit ObjectTreeBuilder(std::string source);
    ~ObjectTreeBuilder();

    [[nodiscard]] bool Prepare(const pugi::xml_node& container);
    // Builds up to `budget` more objects; true once every object is built.
    [[nodiscard]] bool Step(std::size_t budget);
    [[nodiscard]] bool Finish();

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    std::size_t BuiltCount() const { return built; }
    std::size_t TotalCount() const { return total; }

    // The built roots in file order, with whether each was marked persistent.
    struct BuiltRoot {
        std::unique_ptr<SceneObject> object;
        bool persistent = false;
    };
    std::vector<BuiltRoot> TakeRoots();

private:
    class Resolver;
    struct Pending {
        pugi::xml_node node;
        SceneObject* parent;
    };

    // Checks a top object and everything under it, without recursion.
    bool Check(const pugi::xml_node& top);
    bool CheckComponent(const pugi::xml_node& component, const pugi::xml_node& object);
    void BuildOne(const Pending& pending);
    void Fail(std::string message);
    static std::string PathOf(const SceneObject& object);

    std::string source;
    std::string error;
    std::size_t total = 0;
    std::size_t built = 0;
    std::vector<Pending> work;  // a stack: the next object to build is at the back
    std::vector<BuiltRoot> roots;
    FieldReadContext fields;
};

}  // namespace eng
