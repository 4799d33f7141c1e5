#pragma once
// The result of one closed window: which window it was and the value it returned (may be null).

#include "view/behaviours/ObjectValue.h"

#include <memory>
#include <utility>

namespace quarnis {

class WindowDefinition;

class WindowReturnData {
public:
    WindowReturnData() = default;
    WindowReturnData(std::shared_ptr<quarnis::WindowDefinition> definition, int uniqueID, ObjectValue result)
        : _definition(std::move(definition)), _uniqueID(uniqueID), _result(std::move(result)) {}

    const std::shared_ptr<quarnis::WindowDefinition>& WindowDefinition() const { return _definition; }
    int UniqueID() const { return _uniqueID; }
    const ObjectValue& Result() const { return _result; }

    // True and the result as a T when it is exactly a T; false and T's default otherwise (a null
    // result is never a T).
    template <class T>
    bool TryCastResult(T& typedResult) const {
        if (const T* value = _result.As<T>()) {
            typedResult = *value;
            return true;
        }
        typedResult = T{};
        return false;
    }

private:
    std::shared_ptr<quarnis::WindowDefinition> _definition;
    int _uniqueID = 0;
    ObjectValue _result;
};

} // namespace quarnis
