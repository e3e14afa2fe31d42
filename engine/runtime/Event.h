#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Tracked.h"
#include "engine/runtime/Connection.h"
#include "engine/runtime/HandlerKey.h"

namespace eng {

// An event with the semantics of a C# event:
// - adding the same handler twice subscribes it twice (it runs twice);
// - Remove takes away the LAST occurrence of that handler, and does nothing
//   when it is absent;
// - Invoke walks a snapshot of the handlers taken when it starts, so handlers
//   may add or remove handlers (themselves included) while it runs; those
//   changes apply from the next Invoke.
//
// Ownership: a subscription never keeps its subscriber alive, and a dead
// subscriber is never called:
// - a member function of a tracked object (component, scene object, manager)
//   is skipped and dropped once that object is destroyed (for a deferred
//   Destroy, at the end of that frame), even when an earlier handler of the
//   same raise destroys it;
// - a lambda is held by the Connection that Add returns, or by a tracked owner
//   given to Add, and goes with it, with the same immediacy;
// - a member function of an untracked object, a free function and a released
//   Connection stay until removed: their subscriber must outlive the event or
//   remove itself.
//
//     event.Add(this, &Board::OnScore);     event.Remove(this, &Board::OnScore);
//     scoreChanged = event.Add(HandlerKey::Explicit(this), [this](int s) { ... });   // a Connection member
//     event.Add(HandlerKey::Explicit(this), *this, [this](int s) { ... });           // this is tracked
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy has the same subscriptions, each still removed by its Connection
    // or its owner.
    Event(const Event& other) : list(Copy(other.list)) {}
    Event& operator=(const Event& other) {
        if (this != &other) list = Copy(other.list);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // The method may be declared in a base class C of the target's type.
    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Add(T* target, R (C::*method)(P...)) {
        C* self = target;
        Push(HandlerKey::Of(static_cast<const C*>(self), method), AnchorOf(target),
             [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }
    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Add(const T* target, R (C::*method)(P...) const) {
        const C* self = target;
        Push(HandlerKey::Of(self, method), AnchorOf(target),
             [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }
    template <class R, class... P>
    void Add(R (*function)(P...)) {
        Push(HandlerKey::Of(function), nullptr, [function](Args... args) { function(std::forward<Args>(args)...); });
    }
    [[nodiscard("the handler goes with the Connection: keep it, or Release() it when the event cannot outlive "
                "the handler's captures")]] Connection
    Add(HandlerKey key, Handler handler) {
        std::shared_ptr<detail::Subscription> entry = Push(key, nullptr, std::move(handler));
        return Connection(list, entry);
    }
    // The handler lives as long as `owner`.
    void Add(HandlerKey key, const Tracked& owner, Handler handler) { Push(key, owner.Anchor(), std::move(handler)); }
    // The same for a binding that belongs to the scene (a component of the
    // scene wiring its control): RemoveAllListeners leaves it.
    void AddSceneBound(HandlerKey key, const Tracked& owner, Handler handler) {
        Push(key, owner.Anchor(), std::move(handler))->sceneBound = true;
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
        if (!list) return;
        // NOTE: dead entries go first, so the occurrence taken away is the
        // last live one even when a dead subscription shares its key.
        list->DropDead();
        auto& entries = list->entries;
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if ((*entry)->key == key) {
                entries.erase(std::next(entry).base());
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
        if (!list) return false;
        return std::any_of(list->entries.begin(), list->entries.end(),
                           [&](const auto& entry) { return entry->IsLive() && entry->key == key; });
    }

    // Runs every handler subscribed when the call starts, in subscription
    // order, except those whose subscriber has gone meanwhile. With no handler
    // it does nothing.
    void Invoke(Args... args) const {
        if (!list || list->entries.empty()) return;
        // NOTE: a handler may destroy the object that holds this event; the
        // list stays alive through `held` until the raise ends.
        const std::shared_ptr<detail::SubscriberList> held = list;
        const std::vector<std::shared_ptr<detail::Subscription>> snapshot = held->entries;
        for (const auto& entry : snapshot) {
            if (entry->IsLive()) static_cast<const Entry&>(*entry).handler(args...);
        }
        held->DropDead();
    }

    // The live subscriptions.
    std::size_t Count() const {
        if (!list) return 0;
        const auto& entries = list->entries;
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry->IsLive(); }));
    }
    bool IsEmpty() const { return Count() == 0; }
    void Clear() {
        if (list) list->entries.clear();
    }
    // Takes away every handler that code added and keeps the scene-bound
    // ones. Each is disconnected as its Connection would be: at once, so a
    // raise in progress no longer runs it either.
    void RemoveAllListeners() {
        if (!list) return;
        std::erase_if(list->entries, [](const std::shared_ptr<detail::Subscription>& entry) {
            if (entry->sceneBound) return false;
            entry->connected = false;
            return true;
        });
    }

private:
    struct Entry : detail::Subscription {
        Entry(HandlerKey key, std::shared_ptr<LifeAnchor> owner, Handler handler)
            : Subscription(key, std::move(owner)), handler(std::move(handler)) {}
        Handler handler;
    };

    template <class T>
    static std::shared_ptr<LifeAnchor> AnchorOf(const T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target ? target->Anchor() : nullptr;
        } else {
            return nullptr;
        }
    }
    static std::shared_ptr<detail::SubscriberList> Copy(const std::shared_ptr<detail::SubscriberList>& from) {
        return from ? std::make_shared<detail::SubscriberList>(*from) : nullptr;
    }

    std::shared_ptr<detail::Subscription> Push(HandlerKey key, std::shared_ptr<LifeAnchor> owner, Handler handler) {
        if (!list) list = std::make_shared<detail::SubscriberList>();
        auto entry = std::make_shared<Entry>(key, std::move(owner), std::move(handler));
        list->entries.push_back(entry);
        return entry;
    }

    // Made on the first subscription: most events of a scene never get one.
    std::shared_ptr<detail::SubscriberList> list;
};

// A single-slot delegate field: a plain replaceable callable.
template <class... Args>
using Action = std::function<void(Args...)>;

}  // namespace eng
