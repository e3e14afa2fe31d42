/*
 * Checks that a continuation attached with an owner is skipped once that owner is destroyed, and
 * runs as usual while the owner lives. The tests put views on scene objects, let them attach to a
 * shared promise and then settle it, in most cases through Reply. Views and plain lambdas write to
 * one journal, so a single comparison shows which continuations ran and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/async/IResponse.h"
#include "core/async/Promise.h"
#include "core/async/Response.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

namespace {

using Libs::Async::IPromise;
using Libs::Async::IResponse;
using Libs::Async::Promise;
using Libs::Async::Response;
using Journal = std::vector<std::string>;
// What a service answer carries in these tests.
struct Profile {
    std::string name;
};
using Answer = std::shared_ptr<IResponse<Profile>>;
using AnswerPromise = Promise<Answer>;

// A view that asks for something and shows the answer when it comes.
struct AskingView : eng::Component {
    Journal* journal = nullptr;
    std::string name;

    // Attaches one continuation for each outcome and one for either, all owned by this view. The
    // lambdas capture the view by raw pointer, so only the owner argument keeps them from running
    // on a destroyed view. On a settled promise they run inside this call, so journal and name
    // must be set first.
    void Ask(IPromise<Answer>& answer) {
        answer.Fulfill(*this, [this](const Answer& a) { journal->push_back(name + " shows " + a->Data().name); });
        answer.Reject(*this, [this](const Answer& a) { journal->push_back(name + " fails " + a->Text()); });
        answer.Settle(*this, [this] { journal->push_back(name + " stops waiting"); });
    }
};

class PromiseOwnerTest : public kit::EngineFixture {
protected:
    AskingView& MakeView(const std::string& name) {
        AskingView& view = eng::CreateObject(name).AddComponent<AskingView>();
        view.journal = &journal;
        view.name = name;
        return view;
    }
    // The trigger called here decides the outcome. The rejected answer has an empty Profile, which
    // is why the views print its text instead of its data.
    static void Reply(AnswerPromise& promise, bool fulfil) {
        if (fulfil) {
            promise.TriggerFulfill(Response<Profile>::Get(0, "", Profile{"the news"}));
        } else {
            promise.TriggerReject(Response<Profile>::Get(3, "offline", Profile{}));
        }
    }

    Journal journal;
};

TEST_F(PromiseOwnerTest, AViewDestroyedBeforeTheServiceAnswersIsNotCalledBack) {
    struct Case {
        bool fulfil;
        Journal expected;
    };
    for (const Case& c : {Case{true, {"kept shows the news", "kept stops waiting", "unowned"}},
                          Case{false, {"kept fails offline", "kept stops waiting", "unowned"}}}) {
        SCOPED_TRACE(c.fulfil ? "fulfilled" : "rejected");
        journal.clear();
        auto promise = std::make_shared<AnswerPromise>();
        AskingView& gone = MakeView("gone");
        AskingView& kept = MakeView("kept");
        // The doomed view asks first, so its entries would lead the journal if it were still
        // called.
        gone.Ask(*promise);
        kept.Ask(*promise);
        promise->Settle([this] { journal.push_back("unowned"); });

        // Destroys the view at once; a deferred destroy would leave it alive, and called, during
        // the reply.
        eng::DestroyImmediate(gone.Object());
        Reply(*promise, c.fulfil);
        EXPECT_EQ(journal, c.expected);
        eng::DestroyImmediate(kept.Object());
    }
}

TEST_F(PromiseOwnerTest, AViewDestroyedByAnEarlierContinuationIsNotCalledBack) {
    auto promise = std::make_shared<AnswerPromise>();
    AskingView& first = MakeView("first");
    AskingView& second = MakeView("second");
    // Kept as a pointer to the object, so the continuation below does not go through the component
    // to destroy it.
    eng::SceneObject* secondObject = &second.Object();
    promise->Fulfill(first, [&](const Answer&) {
        journal.push_back("first closes the other view");
        eng::DestroyImmediate(*secondObject);
    });
    // The promise now holds the closing continuation, then three of second, then three of first.
    // The second view dies while the run is under way, so the owner has to be checked just before
    // each call, not once at the start.
    second.Ask(*promise);
    first.Ask(*promise);

    Reply(*promise, true);
    EXPECT_EQ(journal, (Journal{"first closes the other view", "first shows the news", "first stops waiting"}));
}

TEST_F(PromiseOwnerTest, AnOwnerStillAliveRunsItsContinuationsAsWithoutOne) {
    // Already settled: at once, as any continuation. A deferred destroy still
    // counts as alive until the end of the frame.
    auto promise = std::make_shared<AnswerPromise>();
    // Settled before the view exists, so Ask below runs its continuations immediately.
    Reply(*promise, false);
    AskingView& view = MakeView("late");
    eng::Destroy(view.Object());
    view.Ask(*promise);
    EXPECT_EQ(journal, (Journal{"late fails offline", "late stops waiting"}));

    // The plain promise has the owned forms too.
    auto plain = std::make_shared<Promise<>>();
    AskingView& other = MakeView("plain");
    plain->Fulfill(other, [&] { journal.push_back("plain fulfilled"); });
    plain->Reject(other, [&] { journal.push_back("plain rejected"); });
    plain->TriggerFulfill();
    // Reject was attached after Fulfill, so if it ran as well, its entry would be the last one.
    EXPECT_EQ(journal.back(), "plain fulfilled");
}

}  // namespace
