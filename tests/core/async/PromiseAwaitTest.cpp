/*
 * Checks how a coroutine waits for a promise with co_await and what it gets when the promise
 * settles. The routines write each step to a journal, so a test can compare what ran and in which
 * order. A pending promise resumes its routine at a later frame step, whereas a settled or null
 * one lets it go on at once. The last test ends the owner in several ways during the wait and
 * checks that the late answer changes nothing.
 */
#include "core/async/PromiseAwait.h"

#include <gtest/gtest.h>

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

// Adds nothing to the component; it exists so that routines have an owner to run on.
struct Host : eng::Component {};

// Notes into the journal when the routine's frame is destroyed.
struct FrameGuard {
    // Not owned, so the journal has to outlive each routine that holds a guard.
    Journal* journal;
    ~FrameGuard() { journal->push_back("frame destroyed"); }
};

// Waits on a service-like answer and notes what it got.
eng::Routine AwaitAnswer(std::shared_ptr<IPromise<Answer>> promise, Journal& journal) {
    // Lives in the coroutine frame, so its note appears both when the routine finishes and when it
    // is destroyed while waiting.
    FrameGuard guard{&journal};
    journal.push_back("asks");
    // The promise parameter is held by value in the frame, so it stays alive for the whole wait.
    auto settled = co_await promise;
    journal.push_back(std::string(settled.fulfilled ? "fulfilled " : "rejected ") +
                      std::to_string(settled.value->Code()) + " '" + settled.value->Text() + "' '" +
                      settled.value->Data().name + "'");
}

eng::Routine AwaitPlain(std::shared_ptr<Promise<>> promise, Journal& journal) {
    auto settled = co_await promise;
    journal.push_back(settled.fulfilled ? "plain fulfilled" : "plain rejected");
}

class PromiseAwaitTest : public kit::EngineFixture {
protected:
    // Declared before host because members are initialized in this order and host is added to this
    // object.
    eng::SceneObject& object = eng::CreateObject("Host");
    Host& host = object.AddComponent<Host>();
    Journal journal;
};

void Reply(Promise<Answer>& promise, bool fulfil) {
    if (fulfil) {
        promise.TriggerFulfill(Response<Profile>::Get(0, "", Profile{"profile"}));
    } else {
        // A rejection carries a full answer too, with a code and a text, so the waiting routine
        // can read settled.value in both outcomes.
        promise.TriggerReject(Response<Profile>::Get(7, "wrong password", Profile{}));
    }
}

TEST_F(PromiseAwaitTest, ARoutineResumesOnTheFirstFrameStepAfterThePromiseSettles) {
    struct Case {
        bool fulfil;
        const char* expected;
    };
    for (const Case& c : {Case{true, "fulfilled 0 '' 'profile'"}, Case{false, "rejected 7 'wrong password' ''"}}) {
        SCOPED_TRACE(c.expected);
        journal.clear();
        auto promise = std::make_shared<Promise<Answer>>();
        const eng::RoutineHandle handle = host.StartCoroutine(AwaitAnswer(promise, journal));
        // Several frames pass without an answer, and the routine must stay at its co_await without
        // writing anything.
        kit.Frames(3);
        EXPECT_EQ(journal, (Journal{"asks"}));

        Reply(*promise, c.fulfil);
        EXPECT_EQ(journal.size(), 1u);  // not inside the settling call: at the routines' step
        kit.Tick();
        EXPECT_EQ(journal, (Journal{"asks", c.expected, "frame destroyed"}));
        // The routine ends within the same step in which it resumes, so its handle no longer
        // counts as running.
        EXPECT_FALSE(host.IsRoutineRunning(handle));
    }
}

TEST_F(PromiseAwaitTest, AnAlreadySettledPromiseAnswersWithoutWaitingAFrame) {
    for (const bool fulfil : {true, false}) {
        journal.clear();
        auto promise = std::make_shared<Promise<Answer>>();
        Reply(*promise, fulfil);
        (void)host.StartCoroutine(AwaitAnswer(promise, journal));
        // The three entries are "asks", the outcome and the frame's end, all without a Tick. It is
        // an assertion that stops the test because journal[1] is read next.
        ASSERT_EQ(journal.size(), 3u) << "the routine went on inside StartCoroutine";
        EXPECT_EQ(journal[1], fulfil ? "fulfilled 0 '' 'profile'" : "rejected 7 'wrong password' ''");
    }
}

TEST_F(PromiseAwaitTest, ThePlainPromiseGivesItsOutcomeAndANullPromiseCountsAsRejected) {
    auto fulfilled = std::make_shared<Promise<>>();
    auto rejected = std::make_shared<Promise<>>();
    (void)host.StartCoroutine(AwaitPlain(fulfilled, journal));
    (void)host.StartCoroutine(AwaitPlain(rejected, journal));
    // Settled in the opposite order to the starts, so the check below can tell start order from
    // settling order.
    rejected->TriggerReject();
    fulfilled->TriggerFulfill();
    kit.Tick();
    // Due in the same frame, they resume in the order they were started.
    EXPECT_EQ(journal, (Journal{"plain fulfilled", "plain rejected"}));

    (void)host.StartCoroutine(AwaitPlain(nullptr, journal));
    // No Tick is needed here: awaiting null does not suspend, so the note is already written when
    // StartCoroutine returns.
    EXPECT_EQ(journal.back(), "plain rejected");
}

TEST_F(PromiseAwaitTest, ARoutineAwaitingInsideAnotherResumesBothLevels) {
    auto promise = std::make_shared<Promise<Answer>>();
    // The lambda captures nothing and takes what it needs as parameters, which are kept in the
    // coroutine frame; captures would belong to the lambda object instead.
    auto outer = [](std::shared_ptr<IPromise<Answer>> p, Journal& journal) -> eng::Routine {
        co_await AwaitAnswer(std::move(p), journal);
        journal.push_back("outer goes on");
    };
    (void)host.StartCoroutine(outer(promise, journal));
    Reply(*promise, true);
    // One step is enough for both levels: the inner routine finishes, its frame is destroyed, and
    // the outer one goes on in the same frame.
    kit.Tick();
    EXPECT_EQ(journal, (Journal{"asks", "fulfilled 0 '' 'profile'", "frame destroyed", "outer goes on"}));
}

TEST_F(PromiseAwaitTest, AnOwnerGoneMidWaitDestroysTheRoutineWhichIsNeverResumed) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*end)(Host&, kit::Runtime&);
    };
    const Case cases[] = {
        {"destroyed at once", [](Host& h, kit::Runtime&) { eng::DestroyImmediate(h.Object()); }},
        {"destroyed at the end of the frame",
         [](Host& h, kit::Runtime& k) {
             eng::Destroy(h.Object());
             k.Tick();
         }},
        {"component destroyed", [](Host& h, kit::Runtime&) { eng::DestroyImmediate(h); }},
        {"object deactivated", [](Host& h, kit::Runtime&) { h.Object().SetActive(false); }},
        {"routines stopped", [](Host& h, kit::Runtime&) { h.StopAllCoroutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        // Each case ends its owner or its routines, so it gets a fresh one and leaves the
        // fixture's host alone.
        Host& owner = eng::CreateObject("Owner").AddComponent<Host>();
        auto promise = std::make_shared<Promise<Answer>>();
        (void)owner.StartCoroutine(AwaitAnswer(promise, journal));
        kit.Tick();

        c.end(owner, kit);
        // The guard's note without an outcome before it shows that the frame was destroyed during
        // the wait, not run to its end.
        EXPECT_EQ(journal, (Journal{"asks", "frame destroyed"}));
        Reply(*promise, true);  // the answer comes after all
        // Gives a routine that was wrongly still waiting the frames it would need to resume and
        // write to the journal.
        kit.Frames(2);
        EXPECT_EQ(journal, (Journal{"asks", "frame destroyed"}));
        // The engine must not keep an entry for a routine whose frame is gone.
        EXPECT_EQ(kit.Engine().Routines().Count(), 0u);
    }
}

}  // namespace
