#pragma once
// A loadable service found under its own type and also under the interface I it implements, which
// earlier subsystems look up: both registrations come and go together.

#include "persistence/startup/ALoadableServiceManager.h"

namespace quarnis {

template <class T, class I>
class ALoadableServiceManagerAs : public ALoadableServiceManager<T>, public I {
public:
    void RegisterService() override {
        ALoadableServiceManager<T>::RegisterService();
        ABaseServiceOf<T>::template RegisterService<I>();
    }
    void UnregisterService() override {
        ALoadableServiceManager<T>::UnregisterService();
        ABaseServiceOf<T>::template UnregisterService<I>();
    }

protected:
    ALoadableServiceManagerAs() = default;
};

} // namespace quarnis
