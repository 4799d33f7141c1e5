#pragma once
// A service component that registers under T when it is created and unregisters when destroyed.

#include "core/services/ABaseService.h"

namespace quarnis {

template <class T>
class AService : public ABaseServiceOf<T> {
protected:
    AService() = default;

    void Awake() override { this->RegisterService(); }
    void OnDestroy() override { this->UnregisterService(); }
};

} // namespace quarnis
