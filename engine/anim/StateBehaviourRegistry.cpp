/*
 * Keeps one process-wide table from name to factory, which Insert fills and Create calls for a new
 * object each time.
 */
#include "engine/anim/StateBehaviourRegistry.h"

#include <map>

namespace eng {

namespace {
// Built on the first call, so it exists however early a registration runs. std::less<> lets find
// take a string_view without making a string.
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateBehaviourRegistry::Insert(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

std::shared_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

bool StateBehaviourRegistry::Contains(std::string_view name) { return Factories().find(name) != Factories().end(); }

void StateBehaviourRegistry::Reset() { Factories().clear(); }

}  // namespace eng
