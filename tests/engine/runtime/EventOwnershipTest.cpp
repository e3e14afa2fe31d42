/*
 * Checks that a subscription ends with whatever owns it: a tracked component, a Connection handle
 * or the event itself. Three of the fixture tests run one script over the three ways of
 * subscribing, which all end in Listener::Hear, and read the outcome from a shared journal and the
 * event's count. The journal shows who was called and in what order, the count who is still
 * registered. The ConnectionTest cases need no engine and work on the handle alone: scope,
 * release, move, disconnecting in the middle of a raise, and an event that dies or moves first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Event.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Connection;
using eng::Event;
using eng::HandlerKey;
using Journal = std::vector<std::string>;

// A component that hears an event in one of the three owned forms.
struct Listener : eng::Component {
    // Hear uses this without a null check, so it must be set before the first raise; MakeListener
    // does that.
    Journal* journal = nullptr;
    std::string name;
    // Filled by the ConnectionField form alone. It holds one subscription, so assigning a second
    // drops the first.
    Connection connection;

    void Hear(int value) { journal->push_back(name + ":" + std::to_string(value)); }
};

enum class Form { Member, OwnedLambda, ConnectionField };

struct FormCase {
    const char* label;
    Form form;
};

const FormCase FORMS[] = {
    {"member function", Form::Member},
    {"lambda with a tracked owner", Form::OwnedLambda},
    {"lambda held in a Connection field", Form::ConnectionField},
};

// Each form passes the value on to Hear unchanged, so one expected journal serves all three.
void Subscribe(Event<int>& event, Listener& listener, Form form) {
    switch (form) {
        case Form::Member: event.Add(&listener, &Listener::Hear); break;
        case Form::OwnedLambda:
            // The second argument is the owner the event tracks. The lambda holds a bare reference
            // to the listener, so the handler must not be called once that owner is gone.
            event.Add(HandlerKey::Explicit(&listener), listener, [&listener](int v) { listener.Hear(v); });
            break;
        case Form::ConnectionField:
            // No owner is passed here: the field is destroyed together with the component, and
            // that disconnects the handler.
            listener.connection = event.Add(HandlerKey::Explicit(&listener), [&listener](int v) { listener.Hear(v); });
            break;
    }
}

class EventOwnershipTest : public kit::EngineFixture {
protected:
    // The reference is valid until the listener's object is destroyed; the tests do not touch a
    // listener after that.
    Listener& MakeListener(const std::string& name) {
        Listener& listener = eng::CreateObject(name).AddComponent<Listener>();
        listener.journal = &journal;
        listener.name = name;
        return listener;
    }

    Journal journal;
};

TEST_F(EventOwnershipTest, ASubscriberDestroyedBeforeTheRaiseIsNeitherCalledNorCounted) {
    for (const FormCase& c : FORMS) {
        SCOPED_TRACE(c.label);
        // The journal belongs to the fixture and outlives one pass of the loop, so each form has
        // to start with it empty.
        journal.clear();
        Event<int> event;
        Listener& gone = MakeListener("gone");
        Listener& kept = MakeListener("kept");
        Subscribe(event, gone, c.form);
        Subscribe(event, kept, c.form);
        EXPECT_EQ(event.Count(), 2u);

        // From here on `gone` is a dangling reference. The count must drop at once, before any
        // raise gives the event a chance to tidy up.
        eng::DestroyImmediate(gone.Object());
        EXPECT_EQ(event.Count(), 1u);
        event.Invoke(1);
        event.Invoke(2);
        EXPECT_EQ(journal, (Journal{"kept:1", "kept:2"}));
        eng::DestroyImmediate(kept.Object());
        EXPECT_TRUE(event.IsEmpty());
    }
}

TEST_F(EventOwnershipTest, ADeferredDestroyKeepsTheSubscriberHearingUntilTheEndOfTheFrame) {
    for (const FormCase& c : FORMS) {
        SCOPED_TRACE(c.label);
        journal.clear();
        Event<int> event;
        Listener& listener = MakeListener("late");
        Subscribe(event, listener, c.form);

        eng::Destroy(listener.Object());
        event.Invoke(1);  // still alive until the frame ends
        // The tick ends the frame and carries out the deferred destroy, so the value 2 raised
        // after it reaches nobody.
        kit.Tick();
        event.Invoke(2);
        EXPECT_EQ(journal, (Journal{"late:1"}));
        EXPECT_EQ(event.Count(), 0u);
    }
}

TEST_F(EventOwnershipTest, ASubscriberDestroyedByAnEarlierHandlerOfTheSameRaiseIsSkipped) {
    for (const FormCase& c : FORMS) {
        SCOPED_TRACE(c.label);
        journal.clear();
        Event<int> event;
        Listener& victim = MakeListener("victim");
        Listener& survivor = MakeListener("survivor");
        eng::SceneObject* victimObject = &victim.Object();
        // Added first so that it runs before the victim's handlers in the same raise. Release is
        // needed because the returned Connection is a temporary, which would otherwise disconnect
        // the killer at the end of this statement. The event is raised just once, since a second
        // run would destroy the same object again.
        event.Add(HandlerKey::Explicit(&journal), [&](int) {
                 journal.push_back("killer");
                 eng::DestroyImmediate(*victimObject);
             })
            .Release();
        Subscribe(event, victim, c.form);
        Subscribe(event, victim, c.form);  // twice (a Connection field keeps the second): every occurrence goes
        // The count is now 4 for the first two forms (killer, victim twice, survivor) and 3 for
        // the Connection field. The victim's death brings it to 2 either way.
        Subscribe(event, survivor, c.form);

        event.Invoke(1);
        EXPECT_EQ(journal, (Journal{"killer", "survivor:1"}));
        EXPECT_EQ(event.Count(), 2u);  // the killer and the survivor
        eng::DestroyImmediate(survivor.Object());
    }
}

TEST_F(EventOwnershipTest, AnEventDestroyedByItsOwnHandlerFinishesTheRaiseSafely) {
    // The usual case: a button's click handler destroys the button.
    struct Source : eng::Component {
        // The event lives inside the component, so destroying the source object destroys the event
        // while its Invoke is still running.
        Event<int> changed;
    };
    Source& source = eng::CreateObject("Source").AddComponent<Source>();
    Listener& listener = MakeListener("after");
    // Being first in the list, this handler removes the event before the other two have had their
    // turn.
    source.changed.Add(HandlerKey::Explicit(&journal), source, [&](int) { eng::DestroyImmediate(source.Object()); });
    source.changed.Add(&listener, &Listener::Hear);
    // Adding 10 tells this handler's entry from the member function's: raising 1 gives "after:1"
    // there and "after:11" here.
    Connection connection = source.changed.Add(HandlerKey::Explicit(&listener), [&](int v) { listener.Hear(v + 10); });

    source.changed.Invoke(1);
    // Both remaining handlers still run, because their listener is alive even though the event is
    // not.
    EXPECT_EQ(journal, (Journal{"after:1", "after:11"}));
    EXPECT_FALSE(connection.IsConnected());
    connection.Disconnect();  // the event is gone: nothing to do
}

// --- Connection -------------------------------------------------------------

TEST(ConnectionTest, GoingOutOfScopeOrDisconnectingRemovesTheHandlerAndReleasingKeepsIt) {
    Journal journal;
    Event<int> event;
    // Builds a handler that writes its label and the value. The label pointer is copied into the
    // handler, and the string literals passed in outlive the test.
    const auto note = [&](const char* who) {
        return [&journal, who](int v) { journal.push_back(who + (" " + std::to_string(v))); };
    };
    {
        // The second argument of the key keeps handlers with the same address apart; here 1, 2 and
        // 3 share the journal's.
        Connection scoped = event.Add(HandlerKey::Explicit(&journal, 1), note("scoped"));
        event.Invoke(1);
    }
    Connection disconnected = event.Add(HandlerKey::Explicit(&journal, 2), note("disconnected"));
    EXPECT_TRUE(disconnected.IsConnected());
    disconnected.Disconnect();
    EXPECT_FALSE(disconnected.IsConnected());
    {
        Connection released = event.Add(HandlerKey::Explicit(&journal, 3), note("released"));
        released.Release();
    }
    // Just the released handler is left: "scoped" heard 1 and went with its block, "disconnected"
    // was removed before it heard anything.
    event.Invoke(2);
    EXPECT_EQ(journal, (Journal{"scoped 1", "released 2"}));
    EXPECT_EQ(event.Count(), 1u);
    event.Remove(HandlerKey::Explicit(&journal, 3));  // a released handler is still removed by its key
    EXPECT_TRUE(event.IsEmpty());
}

TEST(ConnectionTest, MovingHandsTheSubscriptionOverAndAssigningDropsTheOldOne) {
    Journal journal;
    Event<> event;
    Connection first = event.Add(HandlerKey::Explicit(&journal, 1), [&] { journal.push_back("first"); });
    Connection moved = std::move(first);
    first = Connection();  // the moved-from handle owns nothing: resetting it disconnects nothing
    event.Invoke();
    // The new handler is added before the assignment drops the old one, so the count passes
    // through 2 and settles at 1.
    moved = event.Add(HandlerKey::Explicit(&journal, 2), [&] { journal.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_EQ(event.Count(), 1u);

    std::vector<Connection> held;
    held.push_back(std::move(moved));
    // Growing the vector may move the handle already in it; the count of 2 shows that such a move
    // does not disconnect.
    held.emplace_back(event.Add(HandlerKey::Explicit(&journal, 3), [] {}));
    EXPECT_EQ(event.Count(), 2u);
    held.clear();
    EXPECT_TRUE(event.IsEmpty());
}

TEST(ConnectionTest, DisconnectingDuringARaiseSkipsTheHandlerAtOnceUnlikeRemove) {
    // Remove keeps the C# rule (the raise already under way still calls the
    // handler); a Connection goes with its subscriber, whose captures may be
    // gone, so its handler is not called again, not even later in that raise.
    Journal journal;
    Event<> event;
    // Both handles are declared ahead of the handlers because the lambdas capture them by
    // reference and use them only once the raise runs, after they have been assigned.
    Connection later;
    Connection self;
    event.Add(HandlerKey::Explicit(&journal, 1), [&] {
             journal.push_back("remover");
             later.Disconnect();
             event.Remove(HandlerKey::Explicit(&journal, 3));
         })
        .Release();
    self = event.Add(HandlerKey::Explicit(&journal, 4), [&] {
        journal.push_back("self");
        self.Disconnect();  // from inside its own call
        journal.push_back("self still runs to its end");
    });
    later = event.Add(HandlerKey::Explicit(&journal, 2), [&] { journal.push_back("disconnected"); });
    event.Add(HandlerKey::Explicit(&journal, 3), [&] { journal.push_back("removed by key"); }).Release();

    event.Invoke();
    EXPECT_EQ(journal, (Journal{"remover", "self", "self still runs to its end", "removed by key"}));
    journal.clear();
    // Only the remover is still registered. Its Disconnect and its Remove now find nothing to take
    // away and do nothing.
    event.Invoke();
    EXPECT_EQ(journal, (Journal{"remover"}));
}

TEST(ConnectionTest, AConnectionOutlivingItsEventIsHarmless) {
    Connection connection;
    {
        Event<int> event;
        connection = event.Add(HandlerKey::Explicit(&connection), [](int) {});
        EXPECT_TRUE(connection.IsConnected());
    }
    EXPECT_FALSE(connection.IsConnected());
    connection.Disconnect();
}

TEST(ConnectionTest, AMovedEventKeepsItsConnections) {
    Journal journal;
    Event<> source;
    Connection connection = source.Add(HandlerKey::Explicit(&journal), [&] { journal.push_back("heard"); });
    Event<> moved = std::move(source);
    moved.Invoke();
    // The handle was made by `source`, yet it must take the handler out of `moved`, where the
    // subscription now lives.
    connection.Disconnect();
    moved.Invoke();
    EXPECT_EQ(journal, (Journal{"heard"}));
    EXPECT_TRUE(moved.IsEmpty());
}

}  // namespace
