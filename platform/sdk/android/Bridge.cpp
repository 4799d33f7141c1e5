/*
 * Holds the recorded calls, the one activity and a queue of runnables that plays the UI thread,
 * all behind one mutex. Posting stamps a runnable with the current frame, and a frame phase later
 * moves the due ones out under the lock and runs them after releasing it. Tests can drain the
 * queue by hand, and a callback registered with the engine's statics returns everything to its
 * starting state.
 */
#include "platform/sdk/android/Bridge.h"

#include "platform/sdk/android/Activity.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

#include <deque>
#include <exception>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::sdk::android {
namespace {

struct Posted {
    std::function<void()> runnable;
    long long frame = 0; // the frame count when it was posted
};

struct State {
    std::mutex mutex;
    Activity activity;
    bool activityPresent = true;
    std::vector<Call> calls;
    std::deque<Posted> uiThread;
};

// Never destroyed: a call recorded from a static destructor at exit still finds it.
State& S() {
    static auto* state = new State();
    return *state;
}

// Runs the runnables taken while the lock was held, without it: a runnable may post and record.
std::size_t Run(std::vector<Posted> due) {
    for (Posted& posted : due) {
        // Caught one by one, so a runnable that throws is logged and those behind it still run;
        // the returned count includes it.
        try {
            posted.runnable();
        } catch (...) {
            engine::Log::Exception(std::current_exception());
        }
    }
    return due.size();
}

// The UI thread's turn in each frame: what was posted before this frame began. A frame with nothing
// due allocates nothing.
void RunDue(void*) {
    std::vector<Posted> due;
    {
        State& s = S();
        const std::lock_guard lock(s.mutex);
        const long long frame = engine::Time::FrameCount();
        // Strictly less: a runnable posted at frame count 10 stays queued while the count is 10
        // and runs at 11. One that posts itself again therefore runs once a frame instead of
        // looping here. The scan stops at the first entry not yet due, which keeps posting order.
        while (!s.uiThread.empty() && s.uiThread.front().frame < frame) {
            due.push_back(std::move(s.uiThread.front()));
            s.uiThread.pop_front();
        }
    }
    if (!due.empty()) Run(std::move(due));
}

[[maybe_unused]] const bool joined = [] {
    engine::FramePhases::Add(engine::FramePhase::AfterFrameRoutines, &RunDue);
    engine::Statics::Register("platform.sdk.android", [] {
        State& s = S();
        // Declared outside the locked block so the dropped runnables are destroyed after the
        // unlock. Destroying what they captured may call back into the bridge, and the mutex is
        // not recursive.
        std::deque<Posted> dropped;
        {
            const std::lock_guard lock(s.mutex);
            s.activity = Activity();
            s.activityPresent = true;
            s.calls.clear();
            dropped.swap(s.uiThread);
        }
    });
    return true;
}();

} // namespace

Activity* Bridge::CurrentActivity() {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    // The pointer leads into the shared state, so it outlives the lock, and a reset assigns over
    // the same object. Marking the activity absent only hides it: its started intents are kept.
    return s.activityPresent ? &s.activity : nullptr;
}

void Bridge::SetActivityPresent(bool present) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    s.activityPresent = present;
}

void Bridge::Record(std::string_view className, std::string_view method, std::vector<std::string> arguments) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    s.calls.push_back({std::string(className), std::string(method), std::move(arguments)});
}

std::vector<Call> Bridge::Calls() {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    return s.calls;
}

std::vector<Call> Bridge::CallsOf(std::string_view className, std::string_view method) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    std::vector<Call> out;
    for (const Call& call : s.calls) {
        if (call.className == className && call.method == method) out.push_back(call);
    }
    return out;
}

void Bridge::ClearCalls() {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    s.calls.clear();
}

void Bridge::PostToUiThread(std::function<void()> runnable) {
    // An empty function is dropped here, as calling it later would throw.
    if (!runnable) return;
    State& s = S();
    const long long frame = engine::Time::FrameCount();
    const std::lock_guard lock(s.mutex);
    s.uiThread.push_back({std::move(runnable), frame});
}

std::size_t Bridge::PendingOnUiThread() {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    return s.uiThread.size();
}

std::size_t Bridge::RunUiThread() {
    std::vector<Posted> due;
    {
        State& s = S();
        const std::lock_guard lock(s.mutex);
        // Takes the whole queue whatever the frame stamps. Runnables posted while these run land
        // in the emptied queue and wait for the next turn or call.
        due.assign(std::make_move_iterator(s.uiThread.begin()), std::make_move_iterator(s.uiThread.end()));
        s.uiThread.clear();
    }
    return Run(std::move(due));
}

} // namespace platform::sdk::android
