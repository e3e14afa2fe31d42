#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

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

// An event with the semantics of a C# event:
// - adding the same handler twice subscribes it twice (it runs twice);
// - Remove takes away the LAST occurrence of that handler, and does nothing
//   when it is absent;
// - Invoke walks a snapshot of the handlers taken when it starts, so handlers
//   may add or remove handlers (themselves included) while it runs; those
//   changes apply from the next Invoke.
//
//     event.Add(this, &Board::OnScore);     event.Remove(this, &Board::OnScore);
//     event.Add(HandlerKey::Explicit(this), [this](int s) { ... });
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The method may be declared in a base class C of the target's type.
    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Add(T* target, R (C::*method)(P...)) {
        C* self = target;
        Add(HandlerKey::Of(static_cast<const C*>(self), method),
            [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }
    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Add(const T* target, R (C::*method)(P...) const) {
        const C* self = target;
        Add(HandlerKey::Of(self, method), [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }
    template <class R, class... P>
    void Add(R (*function)(P...)) {
        Add(HandlerKey::Of(function), [function](Args... args) { function(std::forward<Args>(args)...); });
    }
    void Add(HandlerKey key, Handler handler) {
        handlers.push_back(std::make_shared<Entry>(Entry{key, std::move(handler)}));
    }

    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Remove(T* target, R (C::*method)(P...)) {
        const C* self = target;
        Remove(HandlerKey::Of(self, method));
    }
    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Remove(const T* target, R (C::*method)(P...) const) {
        const C* self = target;
        Remove(HandlerKey::Of(self, method));
    }
    template <class R, class... P>
    void Remove(R (*function)(P...)) {
        Remove(HandlerKey::Of(function));
    }
    void Remove(const HandlerKey& key) {
        for (auto entry = handlers.rbegin(); entry != handlers.rend(); ++entry) {
            if ((*entry)->key == key) {
                handlers.erase(std::next(entry).base());
                return;
            }
        }
    }

    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    bool Contains(T* target, R (C::*method)(P...)) const {
        const C* self = target;
        return Contains(HandlerKey::Of(self, method));
    }
    bool Contains(const HandlerKey& key) const {
        for (const auto& entry : handlers) {
            if (entry->key == key) return true;
        }
        return false;
    }

    // Runs every handler subscribed when the call starts, in subscription
    // order. With no handler it does nothing.
    void Invoke(Args... args) const {
        if (handlers.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = handlers;
        for (const auto& entry : snapshot) entry->handler(args...);
    }

    std::size_t Count() const { return handlers.size(); }
    bool IsEmpty() const { return handlers.empty(); }
    void Clear() { handlers.clear(); }

private:
    struct Entry {
        HandlerKey key;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> handlers;
};

// A single-slot delegate field: a plain replaceable callable.
template <class... Args>
using Action = std::function<void(Args...)>;

}  // namespace eng
