#pragma once
// The staged loader: works through a load-order definition section by section. For every item it
// instantiates the template into the managers scene and runs the loading routines of the instance's
// loadable components one after another; a component with an asynchronous part hands over to it and
// the loader goes on while it runs. Every frame it publishes (done weight + running shares) / total.
//
// Decided where nothing else says: a loading routine that throws has ended (the engine logs it) and
// loading goes on; a definition of total weight 0 shows progress 1; LoadTime stays empty.
// The definition is read from LoaderSettings when the loader starts and held until it ends.

#include "persistence/startup/AGameLoader.h"
#include "persistence/startup/LoadOrderDefinition.h"
#include "persistence/startup/LoadReportItem.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace quarnis {

class IHasLoadingRoutine;

class GameLoaderOrdered : public AGameLoader {
public:
    // Designer data.
    float _LoadStartLoadWeight = 0.0f;
    float _LoadEndLoadWeight = 0.0f;

    std::optional<float> LoadTime;

    // The LoaderSettings definition; setting it without registered settings changes nothing (false).
    static std::shared_ptr<LoadOrderDefinition> LoadOrder();
    static bool SetLoadOrder(std::shared_ptr<LoadOrderDefinition> definition);

    const std::deque<LoadReportItem>& CurrentLoadReports() const override { return _reports; }
    // The first report of that template and that template component; false and none otherwise.
    bool TryGetLoadReportItem(const engine::Template* object, const engine::Component* loadable,
                              const LoadReportItem*& report) const;

    // The progress as published: 1 when the total weight is 0.
    float Progress() const;
    bool LoadCompleted() const { return _loadCompleted; }
    float TotalLoadWeight() const { return _totalLoadWeight; }

    template <class V>
    void Fields(V& v) {
        AGameLoader::Fields(v);
        v("_LoadStartLoadWeight", _LoadStartLoadWeight);
        v("_LoadEndLoadWeight", _LoadEndLoadWeight);
    }

protected:
    engine::Routine StartRoutine() override;
    virtual engine::Routine OnLoadStarting();
    virtual engine::Routine OnLoadEnding();
    virtual void OnLoadCompleted() {}

private:
    using RunningWeights = std::vector<std::pair<engine::Ref<engine::Component>, float>>;

    float ComputeTotalLoadWeight(LoadOrderDefinition* definition) const;
    engine::Routine LoadRoutine();
    engine::Routine SectionRoutine(LoadOrderSection& section);
    engine::Routine ItemRoutine(LoadOrderItem& item);
    engine::Routine AsyncWatcher(engine::Ref<engine::Component> component, float weight, LoadReportItem* report);
    // Publishes the progress of a running part: its report and its share.
    void Track(engine::Component* component, IHasLoadingRoutine* loadable, float weight, LoadReportItem& report);
    void SetRunning(engine::Component* component, float value);
    void RemoveRunning(const engine::Ref<engine::Component>& component);
    bool AnyRunningOf(const std::vector<Vanto::DataStructures::UType>& types) const;

    float _currentLoadWeight = 0.0f;
    float _totalLoadWeight = 0.0f;
    bool _loadCompleted = false;
    RunningWeights _tmpRoutineLoadWeights;
    std::shared_ptr<LoadOrderDefinition> _definition; // the one being run
    std::deque<LoadReportItem> _reports;
};

} // namespace quarnis
