/*
 * Checks how an event orders, matches and removes its handlers. Handlers run in the order they
 * were added, and a removal finds its entry by identity: target and method, explicit key, or free
 * function. The tests add handlers, raise the event and compare a journal or a call counter,
 * including handlers that change the event while it is being raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace {

using eng::Event;
using eng::HandlerKey;
using Journal = std::vector<std::string>;

struct Listener {
    Journal* journal;
    std::string name;
    // Needed by RemoveSelf and AddStep alone, which use it without a null check; listeners that
    // only record leave it null.
    Event<int>* event = nullptr;
    void Step(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void Other(int value) { journal->push_back(name + " other:" + std::to_string(value)); }
    void RemoveSelf(int value) {
        journal->push_back(name + " removes itself:" + std::to_string(value));
        event->Remove(this, &Listener::RemoveSelf);
    }
    void AddStep(int value) {
        journal->push_back(name + " adds step:" + std::to_string(value));
        event->Add(this, &Listener::Step);
    }
};

TEST(EventTest, SameHandlerAddedTwiceRunsTwiceAndRemoveTakesTheLastOccurrence) {
    Journal journal;
    Event<int> event;
    Listener a{&journal, "a"}, b{&journal, "b"};
    event.Add(&a, &Listener::Step);
    event.Add(&b, &Listener::Step);
    event.Add(&a, &Listener::Step);
    EXPECT_EQ(event.Count(), 3u);
    event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"a:1", "b:1", "a:1"}));

    journal.clear();
    // The list a, b, a loses its last a, which leaves a, b. Taking the first one instead would
    // give "b:2" before "a:2".
    event.Remove(&a, &Listener::Step);
    event.Invoke(2);
    EXPECT_EQ(journal, (Journal{"a:2", "b:2"}));
}

TEST(EventTest, RemoveMatchesTargetAndMethodAndIgnoresAbsentHandlers) {
    Journal journal;
    Event<int> event;
    Listener a{&journal, "a"}, b{&journal, "b"};
    event.Add(&a, &Listener::Step);
    event.Remove(&a, &Listener::Other);  // same target, other method
    event.Remove(&b, &Listener::Step);   // same method, other target
    event.Remove(&a, &Listener::Step);
    event.Remove(&a, &Listener::Step);  // absent now: nothing happens
    EXPECT_EQ(event.Count(), 0u);
    event.Invoke(3);
    EXPECT_TRUE(journal.empty());
}

TEST(EventTest, HandlersChangingTheEventDuringARaiseDoNotDisturbThatRaise) {
    Journal journal;
    Event<int> event;
    Listener remover{&journal, "r", &event}, adder{&journal, "d", &event}, last{&journal, "z"};
    event.Add(&remover, &Listener::RemoveSelf);
    event.Add(&adder, &Listener::AddStep);
    event.Add(&last, &Listener::Step);

    event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"r removes itself:1", "d adds step:1", "z:1"}));
    // Three again: the remover took itself out and the adder appended its Step. That Step was not
    // called in the raise that added it, as the journal shows.
    EXPECT_EQ(event.Count(), 3u);

    journal.clear();
    // Without this the second raise would append yet another Step. What remains is z and then d's
    // Step, in the order they were added.
    event.Remove(&adder, &Listener::AddStep);
    event.Invoke(2);
    EXPECT_EQ(journal, (Journal{"z:2", "d:2"}));
}

TEST(EventTest, LambdasAreRemovedByTheirExplicitKey) {
    Journal journal;
    Event<const std::string&> event;
    int owner = 0;
    // Release keeps the handler registered after the returned temporary Connection is destroyed at
    // the end of the statement.
    event.Add(HandlerKey::Explicit(&owner), [&](const std::string& text) { journal.push_back("first " + text); }).Release();
    event.Add(HandlerKey::Explicit(&owner, 1), [&](const std::string& text) { journal.push_back("second " + text); }).Release();
    // A key without a number is distinct from the same address with number 1, so the second
    // handler stays.
    event.Remove(HandlerKey::Explicit(&owner));
    event.Invoke("x");
    EXPECT_EQ(journal, (Journal{"second x"}));
    EXPECT_TRUE(event.Contains(HandlerKey::Explicit(&owner, 1)));
}

struct Base {
    int calls = 0;
    void Step(int) { ++calls; }
    int Peek(int) const { return calls; }
};
struct Derived : Base {};

TEST(EventTest, MethodsOfABaseClassAndConstMethodsKeepTheirIdentity) {
    Event<int> event;
    Derived derived;
    event.Add(&derived, &Derived::Step);  // &Derived::Step is a Base method
    // The cast makes the target a pointer to const, so this covers subscribing a const method
    // through a const object.
    event.Add(static_cast<const Derived*>(&derived), &Base::Peek);
    event.Invoke(0);
    EXPECT_EQ(derived.calls, 1);
    // Added through a Derived pointer and looked up through a Base one: both must give the same
    // identity, or the handler could not be removed from base class code.
    EXPECT_TRUE(event.Contains(static_cast<Base*>(&derived), &Base::Step));
    event.Remove(static_cast<Base*>(&derived), &Base::Step);
    event.Remove(static_cast<const Derived*>(&derived), &Base::Peek);
    EXPECT_EQ(event.Count(), 0u);
}

void FreeHandler(int) {}

TEST(EventTest, FreeFunctionsHaveTheirOwnIdentity) {
    Event<int> event;
    event.Add(&FreeHandler);
    // This key carries the function's own address and still must not match the function itself, so
    // removing FreeHandler leaves the lambda in place.
    event.Add(HandlerKey::Explicit(reinterpret_cast<const void*>(&FreeHandler)), [](int) {}).Release();
    event.Remove(&FreeHandler);
    EXPECT_EQ(event.Count(), 1u);
    event.Clear();
    EXPECT_TRUE(event.IsEmpty());
    event.Invoke(0);  // no handler: nothing happens
}

}  // namespace
