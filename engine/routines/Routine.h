#pragma once
// A deferred routine: a C++20 coroutine that returns engine::Routine and awaits the waits of Waits.h.
// Started on a behaviour (ScriptBehaviour::StartRoutine) it runs at once up to its first wait and is
// resumed by the frame loop; or it is driven by hand with MoveNext(), one step per call, whatever it awaits.

#include "engine/core/ObjectId.h"
#include "engine/routines/RoutineFrames.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Waits.h"

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    FixedStep,
    Seconds,
    RealSeconds,
    Predicate,
    Custom,
    Routine
};

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    bool waitWhileTrue = false; // While{}: waits while the predicate holds; Until{}: until it holds
    long long frame = 0;        // frame count when the wait began
    long long fixedStep = 0;    // fixed steps run when the wait began
    long long endOfFrame = 0;   // end-of-frame phases run when the wait began
    double until = 0.0;         // target time of timed waits
    std::function<bool()> predicate;
    CustomWait* custom = nullptr;
    std::unique_ptr<CustomWait> ownedCustom;
    RoutineHandle child;
};

struct WaitAwaiter {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

} // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineWait wait;
        std::exception_ptr error;
        bool manual = false; // driven by MoveNext: every await is one step
        RoutineHandle self;  // set when started on a behaviour
        ObjectId owner;

        // Frames come from, and go back to, the routine frame pool: a steady frame that starts routines
        // allocates nothing.
        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::WaitAwaiter await_transform(NextFrame);
        detail::WaitAwaiter await_transform(EndOfFrame);
        detail::WaitAwaiter await_transform(NextFixedStep);
        detail::WaitAwaiter await_transform(Seconds wait);
        detail::WaitAwaiter await_transform(RealSeconds wait);
        detail::WaitAwaiter await_transform(Until wait);
        detail::WaitAwaiter await_transform(While wait);
        detail::WaitAwaiter await_transform(Routine child);
        detail::WaitAwaiter await_transform(RoutineHandle other);
        // A named custom wait is referred to; a temporary one is moved into the routine.
        template <class W>
            requires std::derived_from<std::remove_cvref_t<W>, CustomWait> detail::WaitAwaiter
            await_transform(W&& wait) {
                if constexpr (std::is_lvalue_reference_v<W>) {
                    return AwaitCustom(&wait, nullptr);
                } else {
                    auto owned = std::make_unique<std::remove_cvref_t<W>>(std::move(wait));
                    CustomWait* raw = owned.get();
                    return AwaitCustom(raw, std::move(owned));
                }
            }

    private:
        detail::WaitAwaiter AwaitCustom(CustomWait* wait, std::unique_ptr<CustomWait> owned);
        detail::WaitAwaiter AwaitPredicate(std::function<bool()> predicate, bool waitWhileTrue);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs one step: up to the next await (whatever it awaits) or the end. Returns true while the
    // routine has more to run; an exception from the routine reaches the caller.
    bool MoveNext();
    bool Done() const { return !_handle || _handle.done(); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

} // namespace engine
