#pragma once
// The older start-up loader: loads a list of scenes additively, one after another, each with its
// share of the progress, optionally runs the loading routines of the components on a scene's root
// objects, then initialises the game and opens the first screen. It keeps no load reports.
//
// Decided where nothing else says: a scene that cannot be loaded (unknown name, bad data; the engine
// logs it) counts its share and loading goes on; the loading routines of a scene are done when their
// progress values add up to their count or when none of them runs any more, so a routine that ends
// below 1 (or throws) cannot stall start-up; a list of total weight 0 shows progress 1.

#include "persistence/startup/AGameLoader.h"
#include "persistence/startup/LoadReportItem.h"
#include "persistence/startup/SceneLoadList.h"
#include "persistence/startup/SceneSetup.h"

#include "engine/assets/AsyncOperation.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/Scene.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace quarnis {

class GameLoader : public AGameLoader {
public:
    // Designer data.
    engine::ThreadPriority _LoadThreadPriority = engine::ThreadPriority::Normal;   // set before each load
    engine::ThreadPriority _UnloadThreadPriority = engine::ThreadPriority::Normal; // set before each unload
    float _InitializePercentageWeight = 1.0f;
    std::shared_ptr<SceneLoadList> _SceneLoadListObject;
    std::vector<SceneSetup> _LegacySceneLoadList; // used when no list asset is set

    // The asset's list, else the legacy list.
    const std::vector<SceneSetup>& SceneSetups() const;
    // Always empty: this loader keeps no reports.
    const std::deque<LoadReportItem>& CurrentLoadReports() const override { return _noReports; }

    float InitializationProgress() const { return _initializationProgress; }

    template <class V>
    void Fields(V& v) {
        AGameLoader::Fields(v);
        v("_LoadThreadPriority", _LoadThreadPriority);
        v("_UnloadThreadPriority", _UnloadThreadPriority);
        v("_InitializePercentageWeight", _InitializePercentageWeight);
        v("_SceneLoadListObject", _SceneLoadListObject);
        v("_LegacySceneLoadList", _LegacySceneLoadList);
    }

protected:
    engine::Routine StartRoutine() override;
    // Starts the game's own initialisation; the loader waits, frame by frame, until
    // InitializationProgress reaches 1. The base's is done at once.
    virtual void InitializeGame() { _initializationProgress = 1.0f; }
    virtual void OpenFirstScreen() {}
    void SetInitializationProgress(float progress) { _initializationProgress = progress; }

private:
    engine::Routine SceneRoutine();
    engine::Routine LoadSetup(const SceneSetup& setup);
    engine::Routine RunLoadingRoutines(engine::Scene scene, float from, float to);
    // A weight as a share of the total (0 when the total is 0).
    float Share(float weight) const;
    // Dispatches the progress (1 when the total weight is 0) unless it equals the last value dispatched.
    void Report(float progress);

    float _initializationProgress = 0.0f;
    float _totalWeight = 0.0f;
    float _currentWeight = 0.0f;     // the weight of the scene being loaded (half when it runs routines)
    float _currentPercentage = 0.0f; // the progress reached before the current step
    std::optional<float> _lastReported;
    std::deque<LoadReportItem> _noReports;
};

} // namespace quarnis
