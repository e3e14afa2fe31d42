#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class SceneObject;
class Tracked;

// Finds objects by their path inside the file being read ("Root/Child").
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual SceneObject* ResolveObject(std::string_view path) = 0;
    virtual void Fail(std::string message) = 0;
};

// What a field reader needs while a file is read: a way to report a value it
// cannot convert, and a way to fill references once the whole tree exists.
class FieldReadContext {
public:
    using Fixup = std::function<void(ReferenceResolver&)>;

    void Fail(std::string message) {
        if (error.empty()) error = std::move(message);
    }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    void Defer(Fixup fixup) { fixups.push_back(std::move(fixup)); }
    void RunFixups(ReferenceResolver& resolver) {
        for (Fixup& fixup : fixups) fixup(resolver);
        fixups.clear();
    }

private:
    std::string error;
    std::vector<Fixup> fixups;
};

// What a field writer needs while a tree is written: a way to report a value
// it cannot write, and the path under which the file being written names an
// object (empty for an object outside the written tree).
class FieldWriteContext {
public:
    using PathOf = std::function<std::string(const SceneObject&)>;

    explicit FieldWriteContext(PathOf pathOf) : pathOf(std::move(pathOf)) {}

    void Fail(std::string message) {
        if (error.empty()) error = std::move(message);
    }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    void ClearError() { error.clear(); }
    std::string PathOfObject(const SceneObject& object) const { return pathOf ? pathOf(object) : std::string(); }

private:
    PathOf pathOf;
    std::string error;
};

// Maps every object and component of a copied subtree to its copy, so that
// references inside the subtree point into the copy.
class CopyContext {
public:
    void Map(const Tracked* original, Tracked* copy) { copies[original] = copy; }
    // The copy of the target, or null when the target lies outside the copy.
    Tracked* CopyOf(const Tracked* original) const {
        auto found = copies.find(original);
        return found == copies.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};

}  // namespace eng
