#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace eng {

// Who a handler is: a target object and a member function, or a free
// function, or an explicit key given with a lambda. Two keys are equal when
// they name the same target and the same function.
class HandlerKey {
public:
    HandlerKey() = default;

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    static HandlerKey Of(const T* target, Method method) {
        HandlerKey key;
        key.target = target;
        key.methodType = &typeid(Method);
        static_assert(sizeof(Method) <= sizeof(key.method), "member function pointer larger than expected");
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }

    template <class R, class... A>
    static HandlerKey Of(R (*function)(A...)) {
        HandlerKey key;
        key.target = reinterpret_cast<const void*>(function);
        key.methodType = &typeid(R (*)(A...));
        return key;
    }

    // A key for a lambda: any address that stays unique while subscribed
    // (the subscriber's `this`, a static tag), plus an optional number to tell
    // several lambdas of one subscriber apart.
    static HandlerKey Explicit(const void* owner, int tag = 0) {
        HandlerKey key;
        key.target = owner;
        key.tag = tag;
        return key;
    }

    bool operator==(const HandlerKey& other) const {
        return target == other.target && tag == other.tag && method == other.method &&
               (methodType == other.methodType || (methodType && other.methodType && *methodType == *other.methodType));
    }

private:
    const void* target = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    int tag = 0;
};

}  // namespace eng
