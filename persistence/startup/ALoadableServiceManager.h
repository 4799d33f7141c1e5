#pragma once
// A service that the staged loader brings up: it applies its destroy protection when its loading
// routine starts (not when created), does its start-up work in ServiceLoadingRoutine, and registers
// only when that has ended, so AGame::Service does not find it while it loads.

#include "persistence/loading/IHasLoadingRoutine.h"

#include "core/services/ABaseServiceManager.h"

#include "engine/routines/Routine.h"

namespace quarnis {

template <class T>
class ALoadableServiceManager : public ABaseServiceManager<T>, public IHasLoadingRoutine {
public:
    float ServiceLoadingProgress = 0.0f;

    engine::Routine LoadingRoutine() override {
        this->ApplyDestroyProtectionType();
        ServiceLoadingProgress = 0.0f;
        engine::Routine work = ServiceLoadingRoutine();
        co_await std::move(work);
        ServiceLoadingProgress = 1.0f;
        if (!OnLoadedCalledManually()) this->OnLoaded();
    }
    float GetLoadingProgress() override { return ServiceLoadingProgress; }

protected:
    ALoadableServiceManager() = default;
    bool ApplyDestroyProtectionInAwake() const override { return false; }
    // True for a service that calls OnLoaded itself later.
    virtual bool OnLoadedCalledManually() const { return false; }
    virtual engine::Routine ServiceLoadingRoutine() = 0;
};

} // namespace quarnis
