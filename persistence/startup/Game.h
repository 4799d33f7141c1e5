#pragma once
// The game's global object. On top of the framework's registry and frame loop it owns the game event
// aggregator (the framework's one aggregator, reached under every name), the GameLoaded signal, a queue
// of routines handed to the main thread from any thread, the callbacks waiting for the first
// initialisation, the first-open test of this version and the reboot.
//
// The queue is drained by the per-frame update: it is swapped out under its lock and the swapped-out
// batch runs without the lock, so that an action may queue another; that one runs in the same pass.
// The reboot (RebootGame) stands on the screen service and is installed by the start-up hooks.

#include "core/services/AGame.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <mutex>
#include <vector>

namespace quarnis {

class EventAggregator;

class Game : public AGame {
public:
    using Action = std::function<void()>;
    using RoutineFactory = std::function<engine::Routine()>;

    // The game event aggregator: the one the framework made, once a Game has been enabled; else none.
    static quarnis::EventAggregator* EventAggregator();
    // Dispatched once per boot when the start-up ends; kept for the whole process.
    static base::signals::Signal<>& GameLoaded();

    // Any thread: the routine made by `routine` is started on the main thread by the next update.
    static void Enqueue(RoutineFactory routine);
    // Any thread: the action runs on the main thread in the next update, as the first step of a routine
    // that then waits one frame and ends.
    static void Enqueue(Action action);
    // At once when the game has been initialised, else when Initialize runs, in the order queued.
    static void DoOnInitialized(Action callback);
    static bool IsInitialized();

    // Tears the running game down and loads the first scene again. The reboot stands on the screen
    // service, so the start-up hooks install it (GameReboot.cpp); until then it logs an error only.
    static void RebootGame();
    using Reboot = void (*)();
    // Returns the reboot installed before.
    static Reboot InstallReboot(Reboot reboot);

    bool UseDontDestroyOnLoad() const override { return true; }
    // True while the app save's open count is 0, or when this version is not among the played ones
    // (also true without an app save).
    bool IsFirstOpenInCurrentVersion() override;

    template <class V>
    void Fields(V& v) {
        AGame::Fields(v);
    }

protected:
    void Initialize() override;
    void OnEnable() override;
    void Update() override;

private:
    static engine::Routine ActionRoutine(Action action);
    void DrainQueue();
};

} // namespace quarnis
