#pragma once
// A pending promise of a service, kept by the registry under one key until a service registers there.
// The untyped base lets the registry keep casters of every key in one table.

#include "base/signals/Promise.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace quarnis {

class PromiseCaster {
public:
    virtual ~PromiseCaster() = default;
    // Resolves the promise and returns true when the object (given with the type it is a pointer of) is
    // a T; returns false otherwise.
    virtual bool Dispatch(std::type_index type, void* service) = 0;
};

template <class T>
class PromiseCasterOf final : public PromiseCaster {
public:
    using PromiseType = base::signals::Promise<T*>;

    PromiseCasterOf() : _targetPromise(std::make_shared<PromiseType>()) {}

    bool Dispatch(std::type_index type, void* service) override {
        if (type != std::type_index(typeid(T)) || service == nullptr) return false;
        Dispatch(static_cast<T*>(service));
        return true;
    }
    void Dispatch(T* service) {
        // Held here: a listener may drop the registry's caster while the promise runs.
        const std::shared_ptr<PromiseType> promise = _targetPromise;
        promise->Dispatch(service);
    }

    const std::shared_ptr<PromiseType>& TargetPromise() const { return _targetPromise; }

private:
    std::shared_ptr<PromiseType> _targetPromise;
};

} // namespace quarnis
