#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Tracked.h"
#include "engine/runtime/HandlerKey.h"

namespace eng {

namespace detail {

// One subscription. The event's list, a raise in progress and a Connection
// share it, so none of them dangles when another goes first.
struct Subscription {
    Subscription(HandlerKey key, std::shared_ptr<LifeAnchor> owner) : key(key), owner(std::move(owner)) {}
    virtual ~Subscription() = default;

    // False once disconnected or once the tracked owner started to go.
    bool IsLive() const { return connected && (!owner || owner->target != nullptr); }

    HandlerKey key;
    std::shared_ptr<LifeAnchor> owner;  // null when no tracked object owns the handler
    bool connected = true;
    // Made by the scene's own components for their control, so a removal of
    // the listeners that code added leaves it in place.
    bool sceneBound = false;
};

// The subscriptions of one event, in subscription order.
struct SubscriberList {
    std::vector<std::shared_ptr<Subscription>> entries;

    void DropDead() {
        std::erase_if(entries, [](const std::shared_ptr<Subscription>& entry) { return !entry->IsLive(); });
    }
    void Drop(const Subscription* subscription) {
        std::erase_if(entries, [&](const std::shared_ptr<Subscription>& entry) { return entry.get() == subscription; });
    }
};

}  // namespace detail

// The handle of one lambda subscription: the handler is removed when the
// Connection is destroyed or disconnected, at once, even in the middle of a
// raise (a handler whose captures are gone must not run). Movable, not
// copyable; it outlives its event harmlessly. Release() gives the
// subscription up to the event, for a subscriber that owns the event (or
// outlives it) and so needs no handle.
class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept
        : list(std::move(other.list)), subscription(std::move(other.subscription)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            list = std::move(other.list);
            subscription = std::move(other.subscription);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (std::shared_ptr<detail::Subscription> entry = subscription.lock()) {
            entry->connected = false;
            if (std::shared_ptr<detail::SubscriberList> owner = list.lock()) owner->Drop(entry.get());
        }
        Release();
    }
    // Leaves the handler subscribed for good (until removed by its key).
    void Release() {
        list.reset();
        subscription.reset();
    }
    bool IsConnected() const {
        std::shared_ptr<detail::Subscription> entry = subscription.lock();
        return entry && entry->IsLive();
    }

private:
    template <class... Args>
    friend class Event;
    Connection(std::weak_ptr<detail::SubscriberList> list, std::weak_ptr<detail::Subscription> subscription)
        : list(std::move(list)), subscription(std::move(subscription)) {}

    std::weak_ptr<detail::SubscriberList> list;
    std::weak_ptr<detail::Subscription> subscription;
};

}  // namespace eng
