#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/StateMachineBehaviour.h"

namespace eng {

// State behaviour types by the name controller files use. Registration is
// explicit, like component types: a library registers its behaviours in its
// registration function, which the program or the test fixture calls once.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::shared_ptr<StateMachineBehaviour>()>;

    // Registering a name again replaces its type (so a registration function
    // may run twice).
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "only state behaviours can be registered");
        Insert(std::move(name), [] { return std::make_shared<T>(); });
    }

    // A new behaviour of that type, or null when the name is not registered.
    static std::shared_ptr<StateMachineBehaviour> Create(std::string_view name);
    static bool Contains(std::string_view name);
    static void Reset();

private:
    static void Insert(std::string name, Factory factory);
};

}  // namespace eng
