/*
 * Keeps one process-wide list of component types, searched by name or by C++ type. Insert lets a
 * name and a type each occur only once, so both Find overloads can stop at the first match.
 * Lookups are linear scans and answer null when nothing fits.
 */
#include "engine/object/ComponentRegistry.h"

#include "engine/runtime/Console.h"

namespace eng {

namespace {
// Entries are held by pointer, so a ComponentType keeps its address when the vector grows;
// builders and callers of Find receive such addresses.
std::vector<std::unique_ptr<ComponentType>>& Types() {
    static std::vector<std::unique_ptr<ComponentType>> types;
    return types;
}
}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

ComponentType* ComponentRegistry::Insert(std::string name, const std::type_info& type,
                                         std::function<Component&(SceneObject&)> addTo) {
    for (const auto& existing : Types()) {
        if (existing->name == name) {
            if (existing->typeIndex != std::type_index(type)) {
                Console::Error("ComponentRegistry: the name '" + name + "' is already registered for another type; " +
                               ReadableTypeName(type) + " is not registered");
                // ComponentTypeBuilder ignores Field calls on null, so a refused registration
                // changes nothing in the list.
                return nullptr;
            }
            // The builder appends the fields again after this; a type with 3 fields registered
            // twice would otherwise list 6.
            existing->fields.clear();
            return existing.get();
        }
        if (existing->typeIndex == std::type_index(type)) {
            Console::Error("ComponentRegistry: " + ReadableTypeName(type) + " is already registered as '" +
                           existing->name + "'; the name '" + name + "' is refused");
            return nullptr;
        }
    }
    auto created = std::make_unique<ComponentType>();
    created->name = std::move(name);
    created->typeIndex = std::type_index(type);
    created->addTo = std::move(addTo);
    Types().push_back(std::move(created));
    return Types().back().get();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    for (const auto& type : Types()) {
        if (type->name == name) return type.get();
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    const std::type_index wanted(type);
    for (const auto& registered : Types()) {
        if (registered->typeIndex == wanted) return registered.get();
    }
    return nullptr;
}

std::size_t ComponentRegistry::Count() { return Types().size(); }

// Frees every entry, so pointers obtained from Find or held by a builder must not be used
// afterwards.
void ComponentRegistry::Reset() { Types().clear(); }

}  // namespace eng
