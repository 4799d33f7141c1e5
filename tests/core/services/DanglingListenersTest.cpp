// A component that subscribes everywhere when enabled and is destroyed without unsubscribing: no list
// calls it again, and the lists it was in hold no entry of it after their next dispatch. Run under the
// sanitizers, a call into the destroyed (or freed) component is an error.

#include "tests/core/services/GameTest.h"

#include "core/services/AGame.h"
#include "core/services/CallbackPromise.h"
#include "core/services/IApplicationPauseHandler.h"
#include "core/services/IEvent.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/IUpdateHandler.h"
#include "core/signals/SafeSignal.h"
#include "core/signals/SignalWithEOF.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "base/signals/Promise.h"
#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::Delegate;
using Vanto::Core::Utils::SignalWithEOF;
using Vanto::Utils::Signals::SafeSignal;

struct Ping : IEvent {};

// Everything a listener can be put in.
struct Sources {
    base::signals::Signal<int> signal;
    SafeSignal<int> safeSignal;
    SafeSignal<> plainSafeSignal;
    base::runtime::CallbackList<void(int)> list;
    CallbackPromise callbackPromise;
    std::shared_ptr<base::signals::Promise<int>> promise = std::make_shared<base::signals::Promise<int>>();
    SignalWithEOF eofSignal;

    // What can be dispatched at once; the frame-loop roles and end-of-frame lists need a frame step.
    void DispatchAll() {
        signal.Dispatch(1);
        safeSignal.Dispatch(1);
        plainSafeSignal.Dispatch();
        list.Invoke(1);
        Ping ping;
        AGame::Service<IGlobalEventAggregator>()->Trigger(ping);
        callbackPromise.DispatchCallbacks();
        promise->Dispatch(1);
        // The end-of-frame listeners do not run inside this call, so a test has to step the driver
        // afterwards to reach them.
        eofSignal.Dispatch();
    }
};

class Subscriber : public engine::ScriptBehaviour, public IUpdateHandler, public IApplicationPauseHandler {
public:
    // Only references are kept, so the sources and the log must outlive the component.
    Subscriber(Sources& sources, EventLog& log) : _sources(sources), _log(log) {}

    // Queues one-shot callbacks (the end-of-frame queue, the main-thread queue) for the next frame.
    void QueueOneShots() {
        // Both queues get a plain bound delegate, and nothing in this class takes it back when the
        // component is destroyed.
        AGame::AddEOFCallback(Delegate<void()>::Bind(this, &Subscriber::OnEndOfFrame));
        AGame::CallOnMainThread(Delegate<void()>::Bind(this, &Subscriber::OnMainThread));
    }

    void HandleUpdate() override { _log.push_back("update"); }
    void HandleApplicationPause(bool) override { _log.push_back("pause"); }

protected:
    // No OnDisable undoes these subscriptions. With one, the lists would already be empty at the
    // destruction, and the test would say nothing about how they treat a dead listener.
    void OnEnable() override {
        _sources.signal.AddListener(Delegate<void(int)>::Bind(this, &Subscriber::OnSignal));
        // The one-time listener is counted apart from the lasting ones, so it is checked through
        // its own count.
        _sources.signal.AddOnce(Delegate<void(int)>::Bind(this, &Subscriber::OnSignalOnce));
        _sources.safeSignal.AddListener(Delegate<void(int)>::Bind(this, &Subscriber::OnSafeSignal));
        _sources.plainSafeSignal.AddListener(Delegate<void()>::Bind(this, &Subscriber::OnPlainSafeSignal));
        _sources.list.Add(Delegate<void(int)>::Bind(this, &Subscriber::OnList));
        // Needs a registered aggregator, which is why the test steps the driver once before it
        // creates the component.
        AGame::Service<IGlobalEventAggregator>()->Register<Ping>(EventHandler<Ping>::Bind(this, &Subscriber::OnPing));
        _sources.callbackPromise.OnFulfilled(Delegate<void()>::Bind(this, &Subscriber::OnCallbackPromise),
                                             CallbackPriority::StandardPriority);
        _sources.promise->Then(Delegate<void(int)>::Bind(this, &Subscriber::OnPromise));
        _sources.eofSignal.AddEOFListener(Delegate<void()>::Bind(this, &Subscriber::OnEofSignal));
        // These two lists take the object itself through its interface and not a bound delegate,
        // so they are a separate case to cover.
        AGame::AddUpdateHandler(this);
        AGame::AddApplicationPauseHandler(this);
    }

private:
    // Each handler logs a text of its own, so a failing comparison names the list that made the
    // call.
    void OnSignal(int) { _log.push_back("signal"); }
    void OnSignalOnce(int) { _log.push_back("signal once"); }
    void OnSafeSignal(int) { _log.push_back("safe signal"); }
    void OnPlainSafeSignal() { _log.push_back("plain safe signal"); }
    void OnList(int) { _log.push_back("list"); }
    void OnPing(Ping&) { _log.push_back("event"); }
    void OnCallbackPromise() { _log.push_back("callback promise"); }
    void OnPromise(int) { _log.push_back("promise"); }
    void OnEofSignal() { _log.push_back("eof signal"); }
    void OnEndOfFrame() { _log.push_back("eof callback"); }
    void OnMainThread() { _log.push_back("main thread"); }

    Sources& _sources;
    EventLog& _log;
};

// Runs an action once, from its own frame step, while an engine callback is running.
class Killer : public engine::ScriptBehaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The action is moved into a local and the member emptied before the call. Later steps
        // therefore find nothing to run, and the action could set a new one without destroying the
        // function being executed.
        if (std::function<void()> action = std::exchange(onUpdate, {})) action();
    }
};

// Declared ahead because Way names the fixture in its function pointer, while the fixture needs
// the complete Way as its parameter.
class DanglingListeners;

struct Way {
    // Becomes part of the test name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Destroys the subscriber and clears the log at that moment (before it, the subscriber may be
    // called, being alive).
    void (*destroy)(DanglingListeners& test, Subscriber* subscriber, Sources& sources);
};

// GoogleTest finds this through argument-dependent lookup; without it a failing case would print
// the parameter as raw bytes.
void PrintTo(const Way& c, std::ostream* out) { *out << c.name; }

// The using lines make driver and log public, since the lambdas in the ways are not members of the
// fixture and need both.
class DanglingListeners : public GameTest, public ::testing::WithParamInterface<Way> {
public:
    using GameTest::driver;
    using GameTest::log;
};

TEST_P(DanglingListeners, AreNeverCalledAgainAndLeaveNoEntry) {
    driver.Step(); // the global object wakes and makes its event aggregator
    IGlobalEventAggregator* aggregator = AGame::Service<IGlobalEventAggregator>();
    ASSERT_NE(aggregator, nullptr);
    // Other handlers may be registered already, so the later counts are compared with this number
    // and not with 0.
    const int handlersBefore = aggregator->GetNumberOfHandlers();
    Sources sources;
    auto* subscriber = engine::SceneObject::Create("subscriber")->AddComponent<Subscriber>(sources, log);
    driver.Step();
    // Proves that the component did subscribe; without this, empty lists at the end could also
    // mean that OnEnable never ran.
    ASSERT_EQ(sources.list.Count(), 1u);
    ASSERT_EQ(aggregator->GetNumberOfHandlers(), handlersBefore + 1);
    // Queued after the step, because a frame step would run these one-shots and use them up while
    // the subscriber is still alive.
    subscriber->QueueOneShots();

    GetParam().destroy(*this, subscriber, sources);
    // The first dispatch after the destruction gives each list the chance to call the dead
    // component or to drop it.
    sources.DispatchAll();
    // Pausing and resuming reaches the pause handlers, and the two frames after it reach the
    // update handlers and the end-of-frame and main-thread queues, which DispatchAll does not
    // touch.
    driver.Pause();
    driver.Resume();
    driver.Run(2);

    // The log was cleared around the destruction, so an entry here is a call that should not have
    // come.
    EXPECT_EQ(log, EventLog{});
    // The counts are a check of their own: a list that skips a dead listener but keeps its entry
    // would pass the log check and still grow with each lost component.
    EXPECT_EQ(sources.signal.ListenerCount(), 0u);
    EXPECT_EQ(sources.signal.OnceListenerCount(), 0u);
    EXPECT_EQ(sources.safeSignal.ListenerEvent().Count(), 0u);
    EXPECT_EQ(sources.plainSafeSignal.ListenerEvent().Count(), 0u);
    EXPECT_EQ(sources.list.Count(), 0u);
    EXPECT_EQ(aggregator->GetNumberOfHandlers(), handlersBefore);
    // This promise normally keeps its callbacks after a dispatch, so 0 means that the dead one was
    // taken out and not merely run.
    EXPECT_EQ(sources.callbackPromise.Count(), 0);
    EXPECT_EQ(sources.promise->ListenerCount(), 0u);
    EXPECT_EQ(sources.eofSignal.EOFListener().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, DanglingListeners,
                         ::testing::Values(Way{"DestroyAndAFrameStep",
                                               [](DanglingListeners& t, Subscriber* s, Sources&) {
                                                   // Destroy takes effect only at the end of the frame,
                                                   // so the subscriber may rightly be called during the
                                                   // step; that is why the log is cleared after it.
                                                   engine::Object::Destroy(s->GetSceneObject());
                                                   t.driver.Step(); // the memory is freed at the end of it
                                                   t.log.clear();
                                               }},
                                           Way{"DestroyImmediate",
                                               [](DanglingListeners& t, Subscriber* s, Sources&) {
                                                   // Here the object is destroyed within the call, so
                                                   // the log is cleared first, and a handler called by
                                                   // the destruction itself would show.
                                                   t.log.clear();
                                                   engine::Object::DestroyImmediate(s->GetSceneObject());
                                               }},
                                           Way{"DestroyImmediateInsideACallbackThenDispatchWhileTheMemoryIsHeld",
                                               [](DanglingListeners& t, Subscriber* s, Sources& sources) {
                                                   // Guards against a killer that never runs, which
                                                   // would leave the subscriber alive.
                                                   bool ran = false;
                                                   auto* killer =
                                                       engine::SceneObject::Create("killer")->AddComponent<Killer>();
                                                   // The action refers to the local ran, which is gone
                                                   // once this lambda returns. That holds because the
                                                   // step below runs the action, and the killer has
                                                   // none left in the later frames.
                                                   killer->onUpdate = [&t, &ran, s, &sources] {
                                                       // The subscriber may already have been updated
                                                       // earlier in this same step, so the log is cleared
                                                       // right before the destruction.
                                                       t.log.clear();
                                                       engine::Object::DestroyImmediate(s->GetSceneObject());
                                                       EXPECT_TRUE(
                                                           s->IsDestroyed()); // still readable until the frame ends
                                                       // The memory is still held at this point, so a
                                                       // sanitizer would not report a call into the
                                                       // component as a use of freed memory; only the log
                                                       // would show it. The lists have to go by the
                                                       // destroyed state.
                                                       sources.DispatchAll();
                                                       ran = true;
                                                   };
                                                   t.driver.Step();
                                                   EXPECT_TRUE(ran);
                                               }}),
                         [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
