#pragma once
// A routine wait that holds while no service is registered under T; asked once per frame.

#include "core/services/Services.h"

#include "engine/routines/Waits.h"

namespace quarnis {

template <class T>
class WaitForService final : public engine::CustomWait {
public:
    bool KeepWaiting() override { return !IsServiceRegistered<T>(); }
};

} // namespace quarnis
