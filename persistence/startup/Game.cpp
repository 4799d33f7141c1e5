/*
 * Keeps the game's process-wide state in one struct behind static functions and works it off from
 * the frame loop. Enqueue stores routine factories under a lock, and Update starts them through
 * DrainQueue. DoOnInitialized stores callbacks until Initialize has run them in order and set the
 * initialised flag. OnEnable uses that same path to register the event aggregator.
 */
#include "persistence/startup/Game.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/data/GameVersion.h"
#include "core/services/EventAggregator.h"
#include "core/services/GlobalEventAggregator.h"
#include "core/services/IGlobalEventAggregator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/routines/Waits.h"

#include <cstddef>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(Game, "Quarnis.Game", "Quarnis", AGame);

namespace {

// queueLock guards queue alone. The other fields are read and written without it, so code that
// touches them must stay on the thread that runs the updates.
struct GameStatics {
    std::mutex queueLock;
    std::vector<Game::RoutineFactory> queue;
    std::vector<Game::RoutineFactory> batch; // the queue swapped out; reused so a steady frame allocates nothing
    std::vector<Game::Action> waitingForInitialization;
    bool initialized = false;
    quarnis::EventAggregator* eventAggregator = nullptr;
    std::unique_ptr<base::signals::Signal<>> gameLoaded;
};

// Built on first use, so that static initialisers in other files can call into Game whatever their
// order.
GameStatics& State() {
    static GameStatics state;
    return state;
}

// The queue is cleared under its lock because other threads may be adding to it. The signal is
// destroyed, so a reference taken from GameLoaded ends here and the next call makes a new one.
void ResetGameStatics() {
    GameStatics& state = State();
    {
        std::lock_guard lock(state.queueLock);
        state.queue.clear();
    }
    state.batch.clear();
    state.waitingForInitialization.clear();
    state.initialized = false;
    state.eventAggregator = nullptr;
    state.gameLoaded.reset();
}

const bool s_gameStaticsRegistered = [] {
    engine::Statics::Register("quarnis::Game", &ResetGameStatics);
    return true;
}();

} // namespace

quarnis::EventAggregator* Game::EventAggregator() { return State().eventAggregator; }

base::signals::Signal<>& Game::GameLoaded() {
    (void)s_gameStaticsRegistered;
    GameStatics& state = State();
    if (!state.gameLoaded) state.gameLoaded = std::make_unique<base::signals::Signal<>>();
    return *state.gameLoaded;
}

void Game::Enqueue(RoutineFactory routine) {
    // An empty function is dropped here, since calling it in DrainQueue would throw.
    if (!routine) return;
    GameStatics& state = State();
    std::lock_guard lock(state.queueLock);
    state.queue.push_back(std::move(routine));
}

void Game::Enqueue(Action action) {
    if (!action) return;
    // The action is moved out when the factory is called, so such a factory is good for one call.
    // DrainQueue calls each factory once.
    Enqueue(RoutineFactory([action = std::move(action)]() mutable { return ActionRoutine(std::move(action)); }));
}

engine::Routine Game::ActionRoutine(Action action) {
    action();
    engine::NextFrame next;
    co_await next;
}

// Takes no lock, so unlike Enqueue it belongs on the thread that runs Initialize.
void Game::DoOnInitialized(Action callback) {
    if (!callback) return;
    GameStatics& state = State();
    if (state.initialized) {
        callback();
        return;
    }
    state.waitingForInitialization.push_back(std::move(callback));
}

bool Game::IsInitialized() { return State().initialized; }

namespace {
// Process-wide like the code it points to: a world reset keeps it.
Game::Reboot s_reboot = nullptr;
} // namespace

Game::Reboot Game::InstallReboot(Reboot reboot) { return std::exchange(s_reboot, reboot); }

void Game::RebootGame() {
    if (s_reboot == nullptr) {
        engine::Log::Error("[Game] RebootGame: no reboot installed");
        return;
    }
    s_reboot();
}

bool Game::IsFirstOpenInCurrentVersion() {
    const AppDataSO* appData = SaveData::AppData();
    if (appData == nullptr || appData->AppOpenCount() == 0) return true;
    // With a save that counts openings but no version to compare, the answer is false.
    if (!GameVersion()) return false;
    return !appData->HasPlayedVersion(GameVersion()->GetVersion());
}

void Game::Initialize() {
    AGame::Initialize();
    GameStatics& state = State();
    // Unguarded: a callback that throws ends the step, the rest wait and the game is not initialised.
    // Callbacks queued by a running one are appended and run in this pass.
    std::size_t next = 0;
    // Goes by index and moves each callback into a local, because a callback that queues another
    // can reallocate the vector.
    try {
        for (; next < state.waitingForInitialization.size(); ++next) {
            Action callback = std::move(state.waitingForInitialization[next]);
            callback();
        }
    } catch (...) {
        // Drops the callbacks that ran and the one that threw. If the second of three throws, next
        // is 1, two entries go and the third waits for another Initialize.
        state.waitingForInitialization.erase(state.waitingForInitialization.begin(),
                                             state.waitingForInitialization.begin() +
                                                 static_cast<std::ptrdiff_t>(next + 1));
        throw;
    }
    state.waitingForInitialization.clear();
    state.waitingForInitialization.shrink_to_fit();
    state.initialized = true;
}

// The cast gives null when the framework's aggregator is of another type, and then nothing is
// registered. The types are written with quarnis:: because functions of the same name hide them
// inside the class.
void Game::OnEnable() {
    auto* aggregator = dynamic_cast<quarnis::GlobalEventAggregator*>(AGame::GlobalEventAggregator());
    State().eventAggregator = aggregator;
    if (aggregator == nullptr) return;
    DoOnInitialized([aggregator] { RegisterService<quarnis::GlobalEventAggregator>(aggregator); });
}

void Game::Update() {
    AGame::Update();
    DrainQueue();
}

// Repeats until the queue is found empty, so work meant for a later frame should wait inside its
// routine and not queue itself again.
void Game::DrainQueue() {
    GameStatics& state = State();
    for (;;) {
        {
            std::lock_guard lock(state.queueLock);
            if (state.queue.empty()) return;
            // The batch is empty here, since both ways out of a pass clear it. The swap therefore
            // leaves the queue empty but with the batch's capacity.
            state.batch.swap(state.queue);
        }
        std::size_t next = 0;
        try {
            for (; next < state.batch.size(); ++next) StartRoutine(state.batch[next]());
        } catch (...) {
            // Unguarded, as queued actions are: what had not run yet goes back to the front.
            std::lock_guard lock(state.queueLock);
            // If entry 1 of 4 throws, entry 0 has been started, entry 1 is dropped, and entries 2
            // and 3 go ahead of whatever was queued meanwhile.
            state.queue.insert(state.queue.begin(),
                               std::make_move_iterator(state.batch.begin() + static_cast<std::ptrdiff_t>(next + 1)),
                               std::make_move_iterator(state.batch.end()));
            state.batch.clear();
            throw;
        }
        state.batch.clear();
    }
}

} // namespace quarnis
