#pragma once
// One listener of a designer-bound event that comes from data: a target component and the name of a
// method registered for its type (CallableMethods.h). In data:
//
//     {"target": "Root/Panel#Counter", "method": "Add"}
//
// A target path without "#Type" names the object itself, standing for it by its transform. Reading data
// refuses a method the target's type has not registered (the error names the file, the object and the
// field). A listener whose target is gone, or was never set, does nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/DataCheck.h"
#include "engine/ui/CallableMethods.h"

#include <string>

namespace engine {

class PersistentCall {
public:
    PersistentCall() = default;
    // Throws std::invalid_argument when the target is set and has no such method.
    PersistentCall(Component* target, std::string method);

    // Null once the target is destroyed (and when none was set).
    Component* Target() const { return _target.Get(); }
    const std::string& MethodName() const { return _method; }

    // Calls the method when the target is alive.
    void Invoke() const;

    template <class V>
    void Fields(V& v) {
        v("target", _target);
        v("method", _method);
        if constexpr (ReadsData<V>) {
            _invoker = nullptr;
            if (const Component* target = _target.Get()) {
                _invoker = CallableMethods::Find(*target, _method);
                if (!_invoker) RefuseData(v, "method", Problem(*target));
            }
        }
    }

private:
    std::string Problem(const Component& target) const;

    Ref<Component> _target;
    std::string _method;
    // Found for the target's type when the call was made or read; looked up again if it was not.
    mutable const CallableMethods::Invoker* _invoker = nullptr;
};

} // namespace engine
