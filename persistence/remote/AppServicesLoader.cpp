/*
 * Splits SDK start-up into a request and a wait that share one atomic status cell. LoadingRoutine
 * installs a fresh cell and sends the request; AsyncLoadingRoutine polls the cell each frame, so
 * the follow-up work runs in the routine and not in the SDK's callback. Every failure is stored as
 * a status, which is what ends the wait.
 */
#include "persistence/remote/AppServicesLoader.h"

#include "persistence/remote/RemoteConfigFetcher.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "platform/sdk/appservices/AppServices.h"

#include <exception>

namespace quarnis {

ENGINE_REGISTER_TYPE(AAppServicesComponent, "Vanto.RemoteData.AAppServicesComponent", "Vanto", engine::ScriptBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(AppServicesLoader, "Vanto.RemoteData.AppServicesLoader", "Vanto", engine::ScriptBehaviour,
                     IHasLoadingRoutine, IHasAsyncLoadingRoutine);

using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::TaskStatus;

std::optional<AppServicesLoader::DependencyStatus> AppServicesLoader::Status() const {
    // Loaded once, so the test and the cast see the same value even if the answer arrives in
    // between.
    const int status = _status->load();
    if (status == kUnknown) return std::nullopt;
    return static_cast<DependencyStatus>(status);
}

engine::Routine AppServicesLoader::LoadingRoutine() {
    _status = std::make_shared<std::atomic<int>>(kUnknown);
    try {
        // The lambda holds its own reference to the cell and does not touch the loader.
        AppServices::CheckAndFixDependenciesAsync([cell = _status](TaskStatus check, DependencyStatus status) {
            // If the check did not run to completion, its status argument is ignored and the SDK
            // counts as unavailable.
            const DependencyStatus stored =
                check == TaskStatus::RanToCompletion ? status : DependencyStatus::UnavailableInvalid;
            cell->store(static_cast<int>(stored));
        });
    } catch (const std::exception& e) {
        engine::Log::Exception(e, this);
        // Without a stored status here, AsyncLoadingRoutine would wait forever after a request
        // that threw.
        _status->store(static_cast<int>(DependencyStatus::UnavailableInvalid));
    }
    co_return;
}

engine::Routine AppServicesLoader::AsyncLoadingRoutine() {
    while (!Status()) co_await engine::NextFrame{};
    if (*Status() != DependencyStatus::Available) {
        engine::Log::Warning("[AppServicesLoader] App services are not available; remote values stay their defaults",
                             this);
        // Rebuilds the table from the defaults and releases the queued callbacks.
        RemoteConfigFetcher::FinishWithoutFetch();
        co_return;
    }
    for (const engine::Ref<AAppServicesComponent>& ref : DependentComponents) {
        AAppServicesComponent* component = ref.Get();
        if (component == nullptr) continue;
        engine::Routine initialize = component->Initialize();
        // Each component finishes before the next starts, so the list order is the initialisation
        // order.
        co_await std::move(initialize);
    }
    co_await engine::NextFrame{};
    engine::Object::Destroy(GetSceneObject());
}

} // namespace quarnis
