/*
 * Loads the templates of a load order section by section while a second routine reports progress.
 * StartRoutine computes the total weight, starts LoadRoutine beside itself and dispatches Progress
 * each frame until the load is marked complete. LoadRoutine awaits SectionRoutine, which awaits
 * ItemRoutine for one item after another, and async work is left to AsyncWatcher. They share
 * _currentLoadWeight, the weight already finished, and _tmpRoutineLoadWeights, the weighted
 * progress of components still loading. Waiting for async services means waiting for entries to
 * leave that second list.
 */
#include "persistence/startup/GameLoaderOrdered.h"

#include "persistence/loading/IHasAsyncLoadingRoutine.h"
#include "persistence/loading/IHasLoadingRoutine.h"
#include "persistence/startup/LoadOrderUtility.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/AGame.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <typeindex>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(AGameLoader, "Vanto.Loading.AGameLoader", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(GameLoaderOrdered, "Vanto.Loading.GameLoaderOrdered", "Vanto", AGameLoader);
ENGINE_REGISTER_TYPE(LoadOrderDefinition, "Vanto.Loading.LoadOrderDefinition", "Vanto", engine::Asset);

namespace {

// The interface is not itself a component, so the cast goes across through the object's runtime
// type.
engine::Component* AsComponent(IHasLoadingRoutine* loadable) { return dynamic_cast<engine::Component*>(loadable); }

} // namespace

bool GameLoaderOrdered::TryGetLoadReportItem(const engine::Template* object, const engine::Component* loadable,
                                             const LoadReportItem*& report) const {
    for (const LoadReportItem& item : _reports) {
        // Reports are filed under the template's own component, not the created copy's. A null
        // loadable finds the report of a template that has no loadables.
        if (item.LoadObject().get() == object && item.LoadingRoutine() == loadable) {
            report = &item;
            return true;
        }
    }
    report = nullptr;
    return false;
}

// With a total of 10, a finished weight of 4 and running entries of 1 and 0.5, the progress is
// 0.55.
float GameLoaderOrdered::Progress() const {
    if (_totalLoadWeight == 0.0f) return 1.0f;
    float running = 0.0f;
    for (const auto& [component, value] : _tmpRoutineLoadWeights) running += value;
    return (_currentLoadWeight + running) / _totalLoadWeight;
}

std::shared_ptr<LoadOrderDefinition> GameLoaderOrdered::LoadOrder() { return LoaderSettings::LoadOrderDefinition(); }

bool GameLoaderOrdered::SetLoadOrder(std::shared_ptr<LoadOrderDefinition> definition) {
    return LoaderSettings::SetLoadOrderDefinition(std::move(definition));
}

// Skips disabled sections and items without a template, as the load itself does, so that the
// weights added later match this total. Start 1, end 1 and a template of 1 with routines of 2 and
// 3 give 8.
float GameLoaderOrdered::ComputeTotalLoadWeight(LoadOrderDefinition* definition) const {
    float total = _LoadStartLoadWeight + _LoadEndLoadWeight;
    if (definition == nullptr) return total;
    for (LoadOrderSection& section : definition->LoadSections) {
        if (section.Disabled()) continue;
        for (LoadOrderItem& item : section.LoadList) {
            const std::shared_ptr<engine::Template> tmpl = item.Template();
            if (!tmpl) continue;
            total += item.TemplateLoadWeight();
            for (IHasLoadingRoutine* loadable : LoadOrderUtility::GetLoadableBehaviours(tmpl->Prototype()))
                total += item.GetRoutineLoadWeight(AsComponent(loadable));
        }
    }
    return total;
}

engine::Routine GameLoaderOrdered::StartRoutine() {
    engine::Routine base = AGameLoader::StartRoutine();
    co_await std::move(base);
    // Held for the whole load, so that a definition replaced meanwhile stays alive until it ends.
    _definition = LoadOrder();
    _totalLoadWeight = ComputeTotalLoadWeight(_definition.get());
    _tmpRoutineLoadWeights.clear();
    // Started and not awaited, so that this routine stays free to dispatch in every frame.
    ScriptBehaviour::StartRoutine(LoadRoutine());
    while (!_loadCompleted) {
        SignalOnProgressChanged.Dispatch(Progress());
        co_await engine::NextFrame{};
    }
}

engine::Routine GameLoaderOrdered::OnLoadStarting() { co_return; }

engine::Routine GameLoaderOrdered::OnLoadEnding() { co_return; }

engine::Routine GameLoaderOrdered::LoadRoutine() {
    // Sections and items are held by reference across frames, so this routine owns a share of the
    // definition itself.
    const std::shared_ptr<LoadOrderDefinition> definition = _definition;
    _currentLoadWeight = 0.0f;
    _loadCompleted = false;
    _tmpRoutineLoadWeights.clear();
    engine::Routine starting = OnLoadStarting();
    co_await std::move(starting);
    _currentLoadWeight += _LoadStartLoadWeight;
    // Gives the dispatch loop in StartRoutine a frame to show the weight just added.
    co_await engine::NextFrame{};

    const engine::Scene managers = engine::Scenes::CreateScene(definition ? definition->ManagersSceneName : "");
    engine::Scenes::SetActiveScene(managers);
    // The game object becomes the first sibling and ItemRoutine puts each new object last, so the
    // sibling order follows the load order.
    if (AGame* game = AGame::Instance()) {
        engine::Scenes::MoveObjectToScene(game->GetSceneObject(), managers);
        game->GetTransform()->SetAsFirstSibling();
    }

    if (definition) {
        for (LoadOrderSection& section : definition->LoadSections) {
            engine::Routine run = SectionRoutine(section);
            co_await std::move(run);
            co_await engine::NextFrame{};
        }
    }
    while (!_tmpRoutineLoadWeights.empty()) co_await engine::NextFrame{};

    // The wait before this ends when no entry is left, so async work started by the last section
    // has finished too.
    engine::Routine ending = OnLoadEnding();
    co_await std::move(ending);
    _currentLoadWeight += _LoadEndLoadWeight;
    co_await engine::NextFrame{};

    ApplyRunInBackground();
    _loadCompleted = true;
    // The loop in StartRoutine stops without a dispatch once the flag is set, so the last value is
    // sent from here. Unloading comes last because it takes away the scene this loader lives in.
    SignalOnProgressChanged.Dispatch(Progress());
    OnLoadCompleted();
    UnloadSelfWhenSet();
}

// RequireAllAsyncServicesLoaded outranks the list of required services, which is looked at only
// when the flag is off. With neither, the section starts while earlier async work is still
// running.
engine::Routine GameLoaderOrdered::SectionRoutine(LoadOrderSection& section) {
    if (section.Disabled()) co_return;
    if (section.RequireAllAsyncServicesLoaded) {
        while (!_tmpRoutineLoadWeights.empty()) co_await engine::NextFrame{};
    } else if (!section.RequiredAsyncServices.empty()) {
        while (AnyRunningOf(section.RequiredAsyncServices)) co_await engine::NextFrame{};
    }
    // Items keep the weight entries they add.
    for (LoadOrderItem& item : section.LoadList) {
        engine::Routine run = ItemRoutine(item);
        co_await std::move(run);
    }
}

engine::Routine GameLoaderOrdered::ItemRoutine(LoadOrderItem& item) {
    const std::shared_ptr<engine::Template> tmpl = item.Template();
    if (!tmpl) co_return;
    engine::SceneObject* created = engine::Instantiate(tmpl);
    created->SetName(tmpl->Name());
    created->GetTransform()->SetAsLastSibling();
    const engine::Ref<engine::SceneObject> instance(created);
    // The template's weight counts as soon as the object exists, before any of its routines has
    // run.
    _currentLoadWeight += item.TemplateLoadWeight();
    co_await engine::NextFrame{};
    if (!instance) co_await engine::NextFrame{};

    // Weights and reports belong to the template's components, while routines run on the created
    // object's. The two lists are matched by position, so they must come in the same order. With 2
    // prototypes and 3 loadables, the third gets a null prototype.
    const std::vector<IHasLoadingRoutine*> prototypes = LoadOrderUtility::GetLoadableBehaviours(tmpl->Prototype());
    std::vector<engine::Ref<engine::Component>> loadables;
    for (IHasLoadingRoutine* loadable : LoadOrderUtility::GetLoadableBehaviours(instance.Get()))
        loadables.emplace_back(AsComponent(loadable));
    // A report that is loaded from the start lets the displays list an item that has nothing to
    // run.
    if (loadables.empty()) {
        _reports.emplace_back(tmpl, nullptr);
        _reports.back().SetLoaded(true);
    }

    for (std::size_t i = 0; i < loadables.size(); ++i) {
        engine::Component* prototype = i < prototypes.size() ? AsComponent(prototypes[i]) : nullptr;
        const float weight = item.GetRoutineLoadWeight(prototype);
        engine::Component* component = loadables[i].Get();
        if (component == nullptr) continue; // destroyed by an earlier component of the same item
        auto* loadable = dynamic_cast<IHasLoadingRoutine*>(component);
        // The entry is made before the routine starts and stays until the work ends, async part
        // included. A section that waits for the list therefore cannot slip through between the
        // two routines.
        SetRunning(component, 0.0f);
        _reports.emplace_back(tmpl, prototype);
        // This reference is held across frames and its address goes to AsyncWatcher. The container
        // must keep its elements in place while reports are added, as std::deque does at its ends,
        // and no report may be removed during a load.
        LoadReportItem& report = _reports.back();

        const engine::RoutineHandle handle = StartLoadingRoutine(component, loadable->LoadingRoutine());
        while (engine::RoutineScheduler::IsRunning(handle)) {
            // The component is fetched anew each frame because it may have been destroyed. Track
            // uses the raw loadable only when that fetch is not null.
            Track(loadables[i].Get(), loadable, weight, report);
            co_await engine::NextFrame{};
        }

        // The reference is tested first, so the cast never touches a destroyed component. The
        // watcher is not awaited: the next component starts at once, and the watcher adds this
        // one's weight later.
        if (loadables[i] && dynamic_cast<IHasAsyncLoadingRoutine*>(component) != nullptr) {
            ScriptBehaviour::StartRoutine(AsyncWatcher(loadables[i], weight, &report));
            continue;
        }
        co_await engine::NextFrame{};
        // Entry and weight change with no wait between them, so no frame shows both or neither.
        // For a weight of 2 at progress 0.5, the running 1 goes and the full 2 is added. A
        // destroyed component counts in full too.
        RemoveRunning(loadables[i]);
        _currentLoadWeight += weight;
        report.SetLoaded(true);
    }
}

// Needs a live component with the async interface when it starts, which ItemRoutine tests just
// before. It carries on the entry made there and, unlike that loop, finishes without an extra
// frame.
engine::Routine GameLoaderOrdered::AsyncWatcher(engine::Ref<engine::Component> component, float weight,
                                                LoadReportItem* report) {
    engine::Component* target = component.Get();
    auto* async = dynamic_cast<IHasAsyncLoadingRoutine*>(target);
    auto* loadable = dynamic_cast<IHasLoadingRoutine*>(target);
    const engine::RoutineHandle handle = StartLoadingRoutine(target, async->AsyncLoadingRoutine());
    while (engine::RoutineScheduler::IsRunning(handle)) {
        Track(component.Get(), loadable, weight, *report);
        co_await engine::NextFrame{};
    }
    RemoveRunning(component);
    _currentLoadWeight += weight;
    report->SetLoaded(true);
}

void GameLoaderOrdered::Track(engine::Component* component, IHasLoadingRoutine* loadable, float weight,
                              LoadReportItem& report) {
    if (component == nullptr) return; // gone: its routine has been stopped with it
    const float progress = ClampedLoadingProgress(*loadable);
    report.SetProgress(progress);
    // The list holds weighted values: a progress of 0.25 at weight 4 is stored as 1.
    SetRunning(component, progress * weight);
}

// Updates the entry in place if there is one, so a component has a single entry and Progress does
// not count it twice.
void GameLoaderOrdered::SetRunning(engine::Component* component, float value) {
    for (auto& [key, share] : _tmpRoutineLoadWeights) {
        if (key == component) {
            share = value;
            return;
        }
    }
    _tmpRoutineLoadWeights.emplace_back(component, value);
}

void GameLoaderOrdered::RemoveRunning(const engine::Ref<engine::Component>& component) {
    // Compared by id and not by pointer, so that the entry of a destroyed component is found as
    // well. If it stayed, the waits for an empty list would not end.
    std::erase_if(_tmpRoutineLoadWeights, [&](const auto& entry) { return entry.first.Id() == component.Id(); });
}

// Entries of destroyed components do not hold a section back, nor do listed types that did not
// resolve.
bool GameLoaderOrdered::AnyRunningOf(const std::vector<Vanto::DataStructures::UType>& types) const {
    for (const auto& [key, share] : _tmpRoutineLoadWeights) {
        const engine::Component* component = key.Get();
        if (component == nullptr) continue;
        // Dereferenced so that typeid gives the runtime class and not Component. A listed type
        // then also matches components of classes assignable to it.
        const std::type_index runtime(typeid(*component));
        for (const Vanto::DataStructures::UType& type : types) {
            if (type.Type() != nullptr && base::runtime::TypeCatalogue::IsAssignableFrom(type.Type()->Type(), runtime))
                return true;
        }
    }
    return false;
}

} // namespace quarnis
