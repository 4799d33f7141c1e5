#pragma once
// Bases of the service components: engine components that register themselves in the global game
// object's registry. ABaseService is the untyped root; ABaseServiceOf<T> registers under the key T.
//
// A service to be found under a second key overrides RegisterService() to call the base and then
// RegisterService<Self>() (and UnregisterService() likewise); calls to the generic forms from such an
// override are qualified with the base class, since the override hides them.

#include "core/services/IService.h"
#include "core/services/Services.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ABaseService : public engine::ScriptBehaviour, public IService {
public:
    virtual void RegisterService() = 0;
    virtual void UnregisterService() = 0;

protected:
    ABaseService() = default;
};

template <class T>
class ABaseServiceOf : public ABaseService {
public:
    void RegisterService() override { RegisterService<T>(); }
    void UnregisterService() override { UnregisterService<T>(); }

protected:
    ABaseServiceOf() = default;

    // Registers this component under TS when it is a TS; otherwise nothing.
    template <class TS>
    void RegisterService() {
        if (auto* self = dynamic_cast<TS*>(this)) quarnis::RegisterService<TS>(self);
    }
    // Removes the registration under TS only while this component is the one registered there.
    template <class TS>
    void UnregisterService() {
        if (auto* self = dynamic_cast<TS*>(this)) quarnis::UnregisterService<TS>(self);
    }
};

} // namespace quarnis
