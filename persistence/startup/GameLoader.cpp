/*
 * Loads scenes in sequence and turns their weights into one progress value from 0 to 1.
 * StartRoutine awaits the base's settings and then SceneRoutine, which adds up the weights, awaits
 * LoadSetup for one scene after another, and then waits for the game's initialisation.
 * _currentPercentage carries the share reached from step to step, and progress goes out through
 * Report. The weights must be summed before the first Share or Report, as both divide by or test
 * the total.
 */
#include "persistence/startup/GameLoader.h"

#include "persistence/loading/IHasLoadingRoutine.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/scenes/LoadSceneMode.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneOperation.h"
#include "engine/scenes/Scenes.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(GameLoader, "Vanto.Loading.GameLoader", "Vanto", AGameLoader);
ENGINE_REGISTER_TYPE(SceneLoadList, "Vanto.Loading.SceneLoadList", "Vanto", engine::Asset);

namespace {

// Used both for the total and for the loading loop. The two must skip the same setups, or the
// shares would not add up to 1.
bool IsLoadable(const SceneSetup& setup) { return !setup.SceneName.empty() && !setup.Disabled(); }

} // namespace

const std::vector<SceneSetup>& GameLoader::SceneSetups() const {
    return _SceneLoadListObject ? _SceneLoadListObject->ScenesToLoad : _LegacySceneLoadList;
}

float GameLoader::Share(float weight) const { return _totalWeight == 0.0f ? 0.0f : weight / _totalWeight; }

void GameLoader::Report(float progress) {
    const float shown = _totalWeight == 0.0f ? 1.0f : progress;
    // _lastReported is empty after the reset in SceneRoutine, so the first value of a load is
    // dispatched even when it is 0.
    if (_lastReported && engine::Mathf::Abs(shown - *_lastReported) <= engine::Mathf::Epsilon) return;
    _lastReported = shown;
    SignalOnProgressChanged.Dispatch(shown);
}

engine::Routine GameLoader::StartRoutine() {
    engine::Routine base = AGameLoader::StartRoutine();
    co_await std::move(base);
    engine::Routine scenes = SceneRoutine();
    co_await std::move(scenes);
}

engine::Routine GameLoader::SceneRoutine() {
    // A copy, so that a list changed while loading cannot pull the setups from under the routine.
    const std::vector<SceneSetup> setups = SceneSetups();
    // Two scenes of weight 2 and an initialisation of weight 1 give a total of 5, so the scenes
    // end at 0.4 and 0.8 and the initialisation at 1.
    _totalWeight = _InitializePercentageWeight;
    for (const SceneSetup& setup : setups) {
        if (IsLoadable(setup)) _totalWeight += setup.LoadPercentageWeight;
    }
    _currentPercentage = 0.0f;
    _lastReported.reset();

    for (const SceneSetup& setup : setups) {
        if (!IsLoadable(setup)) continue;
        engine::Routine load = LoadSetup(setup);
        co_await std::move(load);
    }

    const float beforeInitialization = _currentPercentage;
    InitializeGame();
    while (true) {
        // Reported before the test, so that the finished value goes out too. With a start of 0.8
        // and a share of 0.2, an initialisation at 0.5 shows 0.9.
        Report(beforeInitialization + _initializationProgress * Share(_InitializePercentageWeight));
        if (_initializationProgress >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    _currentPercentage = beforeInitialization + Share(_InitializePercentageWeight);

    ApplyRunInBackground();
    OpenFirstScreen();
    // Set before the loader's own scene is unloaded, which comes last because this routine's
    // object lives in that scene.
    engine::SceneManager::SetBackgroundLoadingPriority(_UnloadThreadPriority);
    UnloadSelfWhenSet();
}

// The setup is held by reference across frames. This works because SceneRoutine keeps its copy of
// the list alive while it awaits this routine.
engine::Routine GameLoader::LoadSetup(const SceneSetup& setup) {
    const float before = _currentPercentage;
    const float sceneEnd = before + Share(setup.LoadPercentageWeight);
    // With routines, loading the scene fills the first half of the share and the routines the
    // second. A weight of 2 in a total of 5, started at 0, reaches 0.2 after the load and 0.4
    // after the routines.
    _currentWeight = setup.RunLoadingRoutines ? setup.LoadPercentageWeight / 2.0f : setup.LoadPercentageWeight;

    engine::SceneManager::SetBackgroundLoadingPriority(_LoadThreadPriority);
    const std::shared_ptr<engine::SceneOperation> load =
        engine::SceneManager::LoadSceneAsync(setup.SceneName, engine::LoadSceneMode::Additive);
    while (load) {
        Report(_currentPercentage + load->Progress() * Share(_currentWeight));
        if (load->IsDone()) break;
        co_await engine::NextFrame{};
    }
    _currentPercentage += Share(_currentWeight);
    // Invalid when the name is unknown or the scene's data is bad: its share still counts.
    const engine::Scene scene = load ? load->GetScene() : engine::Scene();

    if (setup.RunLoadingRoutines && scene.IsValid()) {
        engine::Routine routines = RunLoadingRoutines(scene, _currentPercentage, sceneEnd);
        co_await std::move(routines);
    }
    // Set to the exact end whichever way was taken: routines run, ended early, or skipped for an
    // invalid scene.
    _currentPercentage = sceneEnd;
    Report(_currentPercentage);
    co_await engine::NextFrame{};

    // An invalid scene has nothing to activate or unload, so the next setup follows.
    if (!scene.IsValid()) co_return;
    if (setup.SetActiveOnLoad) engine::Scenes::SetActiveScene(scene);
    if (!setup.UnloadAfterActivation) co_return;
    engine::SceneManager::SetBackgroundLoadingPriority(_UnloadThreadPriority);
    const std::shared_ptr<engine::SceneOperation> unload = engine::SceneManager::UnloadSceneAsync(scene);
    // Without the wait, the next scene may start loading while this one is still unloading.
    if (!setup.WaitForUnloadToComplete) co_return;
    while (unload && !unload->IsDone()) co_await engine::NextFrame{};
}

// Spreads the routines' mean progress over the range from..to. Components are held through Ref
// because they can be destroyed between frames, and only those on the root objects themselves are
// collected, not on their children.
engine::Routine GameLoader::RunLoadingRoutines(engine::Scene scene, float from, float to) {
    struct Running {
        engine::Ref<engine::Component> component;
        engine::RoutineHandle handle;
    };
    std::vector<Running> running;
    for (engine::SceneObject* root : scene.GetRootObjects()) {
        for (IHasLoadingRoutine* loadable : root->GetComponents<IHasLoadingRoutine>()) {
            auto* component = dynamic_cast<engine::Component*>(loadable);
            running.push_back({engine::Ref<engine::Component>(component), engine::RoutineHandle{}});
        }
    }
    // All are started before the first progress is read.
    for (Running& part : running) {
        // A component destroyed by a routine started before it is skipped, keeps its empty handle
        // and counts as done below.
        if (engine::Component* component = part.component.Get())
            part.handle =
                StartLoadingRoutine(component, dynamic_cast<IHasLoadingRoutine*>(component)->LoadingRoutine());
    }
    if (running.empty()) co_return;

    const float count = static_cast<float>(running.size());
    while (true) {
        float sum = 0.0f;
        bool anyRunning = false;
        for (const Running& part : running) {
            engine::Component* component = part.component.Get();
            // A destroyed component's routine has been stopped with it: it is done.
            if (component == nullptr) {
                sum += 1.0f;
                continue;
            }
            sum += ClampedLoadingProgress(*dynamic_cast<IHasLoadingRoutine*>(component));
            anyRunning = anyRunning || engine::RoutineScheduler::IsRunning(part.handle);
        }
        // Three parts at 1, 0.5 and 1 give 2.5 of 3, so waiting goes on while a routine runs. Over
        // 0.2..0.4 that shows about 0.37. No end value is reported here, since LoadSetup does so.
        if (sum >= count || !anyRunning) break;
        Report(from + (to - from) * (sum / count));
        co_await engine::NextFrame{};
    }
}

} // namespace quarnis
