#pragma once
// The start-up step of the app-services SDK: asks it to check its dependencies (the answer may come on
// any thread and only stores the status); its asynchronous part waits for the answer and, when the SDK
// is available, initialises the dependent components one after another, then destroys its own object
// a frame later. When the SDK is not available no component is initialised, the object stays, and the
// remote configuration finishes as failed so that nothing waits for a fetch that never comes.

#include "persistence/loading/IHasAsyncLoadingRoutine.h"
#include "persistence/loading/IHasLoadingRoutine.h"
#include "persistence/remote/AAppServicesComponent.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "platform/sdk/appservices/DependencyStatus.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace quarnis {

class AppServicesLoader : public engine::ScriptBehaviour, public IHasLoadingRoutine, public IHasAsyncLoadingRoutine {
public:
    using DependencyStatus = platform::sdk::appservices::DependencyStatus;

    std::vector<engine::Ref<AAppServicesComponent>> DependentComponents;

    engine::Routine LoadingRoutine() override;
    float GetLoadingProgress() override { return Status() ? 1.0f : 0.0f; }
    engine::Routine AsyncLoadingRoutine() override;

    // None while the answer has not come.
    std::optional<DependencyStatus> Status() const;

    template <class V>
    void Fields(V& v) {
        v("DependentComponents", DependentComponents);
    }

private:
    static constexpr int kUnknown = -1;

    // Shared with the answering thread, so that an answer after the loader is gone writes nowhere
    // harmful; each check gets a new cell, so a late answer to an earlier one changes nothing.
    std::shared_ptr<std::atomic<int>> _status = std::make_shared<std::atomic<int>>(kUnknown);
};

} // namespace quarnis
