/*
 * Pins down the rules of promises, of the responses they carry and of the manager that stores
 * promises by name. A promise settles once, runs the matching continuations in the order they were
 * attached, and calls a matching late one at once with the stored argument. When joins several
 * promises into one. Most promise tests record calls in a Trace and compare the whole list, so a
 * missing, extra or misplaced call fails.
 */
#include "core/async/Promise.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/async/PromiseManager.h"
#include "core/async/Response.h"

namespace {

using Libs::Async::IPromise;
using Libs::Async::Promise;
using Libs::Async::PromiseManager;
using Libs::Async::Response;

using Trace = std::vector<std::string>;

// Attaches fulfil A, settle B, reject C, fulfil D, each recording its name and argument.
void AttachFourContinuations(Promise<std::string>& promise, Trace& trace) {
    // The continuations hold references to the caller's trace, which therefore has to be alive
    // whenever the promise is settled.
    promise.Fulfill([&](const std::string& arg) { trace.push_back("A(" + arg + ")"); });
    promise.Settle([&] { trace.push_back("B"); });
    promise.Reject([&](const std::string& arg) { trace.push_back("C(" + arg + ")"); });
    promise.Fulfill([&](const std::string& arg) { trace.push_back("D(" + arg + ")"); });
}

TEST(PromiseTest, SettlingRunsMatchingContinuationsInAttachmentOrder) {
    struct Case {
        bool fulfil;
        Trace expected;
    };
    // Settle takes its turn among the others instead of running after them: a fulfilled promise
    // gives A, B, D and skips C, a rejected one gives B, C.
    for (const Case& c : {Case{true, {"A(x)", "B", "D(x)"}}, Case{false, {"B", "C(x)"}}}) {
        Promise<std::string> promise;
        Trace trace;
        AttachFourContinuations(promise, trace);
        if (c.fulfil) {
            promise.TriggerFulfill("x");
        } else {
            promise.TriggerReject("x");
        }
        EXPECT_EQ(trace, c.expected);
        EXPECT_TRUE(promise.Settled());
        // Exactly one of the two flags may be set once the promise is settled.
        EXPECT_NE(promise.Fulfilled(), promise.Rejected());
    }
}

TEST(PromiseTest, SecondSettleIsIgnoredWhateverItsKindAndArgument) {
    Promise<std::string> promise;
    promise.TriggerFulfill("first");
    promise.TriggerReject("second");
    promise.TriggerFulfill("third");

    Trace trace;
    // Attached after all three triggers, so it shows which argument was stored: the first one.
    promise.Fulfill([&](const std::string& arg) { trace.push_back(arg); });
    EXPECT_EQ(trace, Trace{"first"});
    EXPECT_TRUE(promise.Fulfilled());
    EXPECT_FALSE(promise.Rejected());
}

TEST(PromiseTest, LateAttachRunsAtOnceOnlyWhenItMatches) {
    Promise<int> rejected;
    rejected.TriggerReject(7);
    Trace trace;
    rejected.Fulfill([&](const int&) { trace.push_back("fulfil"); });
    rejected.Reject([&](const int& code) { trace.push_back("reject " + std::to_string(code)); });
    rejected.Settle([&] { trace.push_back("settle"); });
    // The forms that take a list follow the same rule: the fulfil list is ignored on a rejected
    // promise, and the reject list runs in full, in list order.
    rejected.Fulfill(std::vector<IPromise<int>::ArgAction>{[&](const int&) { trace.push_back("fulfil seq"); }});
    rejected.Reject(std::vector<IPromise<int>::ArgAction>{[&](const int&) { trace.push_back("seq 1"); },
                                                          [&](const int&) { trace.push_back("seq 2"); }});
    EXPECT_EQ(trace, (Trace{"reject 7", "settle", "seq 1", "seq 2"}));
}

TEST(PromiseTest, SettlingWithoutArgumentHandsAnEmptyArgument) {
    Promise<std::shared_ptr<std::string>> promise;
    bool called = false;
    promise.Fulfill([&](const std::shared_ptr<std::string>& arg) {
        called = true;
        // The argument is default-constructed, which for a shared_ptr is null. Continuations have
        // to allow for that when a trigger passes nothing.
        EXPECT_EQ(arg, nullptr);
    });
    promise.TriggerFulfill();
    // Without this flag the test would pass even if the continuation, and the check inside it,
    // never ran.
    EXPECT_TRUE(called);
}

TEST(PromiseTest, ContinuationAttachedFromARunningOneOfTheSameOutcomeRunsNested) {
    Promise<int> promise;
    Trace trace;
    promise.Fulfill([&](const int&) {
        trace.push_back("outer begin");
        // The promise already counts as settled while its continuations run, so this one is called
        // inside the outer one and does not queue behind "second".
        promise.Fulfill([&](const int&) { trace.push_back("nested"); });
        trace.push_back("outer end");
    });
    promise.Fulfill([&](const int&) { trace.push_back("second"); });
    promise.TriggerFulfill(1);
    EXPECT_EQ(trace, (Trace{"outer begin", "nested", "outer end", "second"}));
}

TEST(PromiseTest, ThrowingContinuationStopsTheRunAndReachesTheTrigger) {
    Promise<int> promise;
    Trace trace;
    promise.Fulfill([&](const int&) { throw std::runtime_error("boom"); });
    promise.Fulfill([&](const int&) { trace.push_back("later"); });
    // The exception leaves through the trigger call. The outcome was set before the continuations
    // ran, so the promise stays fulfilled although "later" was never called.
    EXPECT_THROW(promise.TriggerFulfill(1), std::runtime_error);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(promise.Fulfilled());
}

// A vector of one shared_ptr type does not convert to a vector of another, so the iterator range
// converts each element. The results share ownership with the originals, and the tests can go on
// triggering those.
std::vector<std::shared_ptr<IPromise<void>>> AsInputs(const std::vector<std::shared_ptr<Promise<int>>>& promises) {
    return {promises.begin(), promises.end()};
}

TEST(PromiseTest, WhenFulfilsAfterEveryInputAndRejectsOnTheFirstRejection) {
    std::vector<std::shared_ptr<Promise<int>>> inputs{std::make_shared<Promise<int>>(),
                                                       std::make_shared<Promise<int>>()};
    auto all = Promise<void>::When(AsInputs(inputs));
    inputs[0]->TriggerFulfill(1);
    // One of two inputs is not enough; the joined promise waits for the last one.
    EXPECT_FALSE(all->Settled());
    inputs[1]->TriggerFulfill(2);
    EXPECT_TRUE(all->Fulfilled());

    std::vector<std::shared_ptr<Promise<int>>> others{std::make_shared<Promise<int>>(), std::make_shared<Promise<int>>(),
                                                       std::make_shared<Promise<int>>()};
    auto any = Promise<void>::When(AsInputs(others));
    int rejections = 0;
    any->Reject([&] { ++rejections; });
    // This first rejection settles the joined promise while two inputs are still open. The
    // rejection of input 0 that follows must not run the continuation again, so the count stays 1,
    // and the later fulfilments cannot change the outcome.
    others[1]->TriggerReject(1);
    others[0]->TriggerReject(2);
    others[2]->TriggerFulfill(3);
    others[0]->TriggerFulfill(4);
    EXPECT_TRUE(any->Rejected());
    EXPECT_FALSE(any->Fulfilled());
    EXPECT_EQ(rejections, 1);
}

TEST(PromiseTest, WhenOverSettledOrNoInputs) {
    auto done = std::make_shared<Promise<int>>();
    done->TriggerFulfill(1);
    auto alsoDone = std::make_shared<Promise<int>>();
    alsoDone->TriggerFulfill(2);
    // Inputs that settled before When was called count just like those that settle later.
    EXPECT_TRUE(Promise<void>::When(AsInputs({done, alsoDone}))->Fulfilled());

    auto failed = std::make_shared<Promise<int>>();
    failed->TriggerReject(0);
    EXPECT_TRUE(Promise<void>::When(AsInputs({done, failed}))->Rejected());

    // With no inputs nothing triggers the result, so it stays pending instead of being fulfilled
    // at once. A caller whose list may be empty has to handle that case itself.
    EXPECT_FALSE(Promise<void>::When({})->Settled());
}

TEST(ResponseTest, GetBuildsResponsesLeavingMissingValuesEmpty) {
    // The type of the second argument picks what is filled in: a string becomes the text and
    // leaves the data empty, while a value of the data type becomes the data and leaves the text
    // empty.
    auto withText = Response<std::shared_ptr<int>>::Get(3, std::string("failed"));
    EXPECT_EQ(withText->Code(), 3);
    EXPECT_EQ(withText->Text(), "failed");
    EXPECT_EQ(withText->Data(), nullptr);

    auto withData = Response<std::shared_ptr<int>>::Get(0, std::make_shared<int>(5));
    EXPECT_EQ(withData->Text(), "");
    EXPECT_EQ(*withData->Data(), 5);

    auto plain = Response<>::Get(Response<>::RESPONSE_KO, "no network");
    EXPECT_EQ(plain->Code(), 1);
    EXPECT_EQ(plain->Text(), "no network");
}

TEST(ResponseTest, RegistriesAreSeparatePerArgumentTypeAndKeepTheFirstRegistration) {
    // The registries are static and outlive a single test, so each one used here is cleared first.
    Response<int>::ResetRegistry();
    Response<double>::ResetRegistry();
    Response<>::ResetRegistry();
    // Get with only a code looks the code up in the registry and gives null if nothing is
    // registered under it.
    EXPECT_EQ(Response<int>::Get(10), nullptr);

    EXPECT_TRUE(Response<int>::Register(10, 42));
    // A second registration of the same code is refused, and 42 stays in place.
    EXPECT_FALSE(Response<int>::Register(10, 43));
    EXPECT_EQ(Response<int>::Get(10)->Data(), 42);
    EXPECT_EQ(Response<double>::Get(10), nullptr);
    EXPECT_EQ(Response<>::Get(10), nullptr);

    Response<int>::Unregister(10);
    // Removing a code that was never registered is allowed and has no effect here.
    Response<int>::Unregister(99);
    EXPECT_EQ(Response<int>::Get(10), nullptr);
}

TEST(PromiseManagerTest, NamedPromisesAreReplacedAndRemovedByName) {
    PromiseManager<int> manager;
    auto first = manager.GetPromise("load");
    // Asking again under a name makes a new promise that takes the place of the old one. The first
    // stays valid for whoever holds it, but the manager no longer finds it.
    auto second = manager.GetPromise("load");
    EXPECT_NE(first, second);
    EXPECT_EQ(manager.RetrievePromise("load"), second);
    EXPECT_EQ(manager.GetLastPromiseName(), "load");
    // Resetting hands back the promise it removes, so the caller can still settle it.
    EXPECT_EQ(manager.ResetPromise("load"), second);
    EXPECT_EQ(manager.RetrievePromise("load"), nullptr);

    auto current = manager.GetPromise();
    manager.GetPromise("kept");
    // Dispose drops the unnamed promise but leaves the named ones, which have to be removed by
    // name.
    manager.Dispose();
    EXPECT_EQ(manager.RetrievePromise(), nullptr);
    EXPECT_NE(manager.RetrievePromise("kept"), nullptr);
    EXPECT_NE(current, nullptr);
}

}  // namespace
