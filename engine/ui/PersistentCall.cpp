#include "engine/ui/PersistentCall.h"

#include "base/runtime/TypeCatalogue.h"

#include <stdexcept>

namespace engine {

PersistentCall::PersistentCall(Component* target, std::string method) : _target(target), _method(std::move(method)) {
    if (target) {
        _invoker = CallableMethods::Find(*target, _method);
        if (!_invoker) throw std::invalid_argument(Problem(*target));
    }
}

std::string PersistentCall::Problem(const Component& target) const {
    const auto* info = base::runtime::TypeCatalogue::Find(std::type_index(typeid(target)));
    const std::string type = info ? info->Name() : typeid(target).name();
    return "'" + _method + "' is not a method that data may call on " + type;
}

void PersistentCall::Invoke() const {
    Component* target = _target.Get();
    if (!target) return;
    if (!_invoker) _invoker = CallableMethods::Find(*target, _method);
    if (_invoker) (*_invoker)(*target);
}

} // namespace engine
