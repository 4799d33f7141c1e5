#pragma once
// A scene-placed manager: applies its destroy protection and registers under T when it is created.

#include "core/services/ABaseServiceManager.h"

namespace quarnis {

template <class T>
class AServiceManager : public ABaseServiceManager<T> {
protected:
    AServiceManager() = default;

    bool ApplyDestroyProtectionInAwake() const override { return true; }
    void Awake() override {
        ABaseServiceManager<T>::Awake();
        this->OnLoaded();
    }
};

} // namespace quarnis
