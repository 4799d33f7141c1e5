#pragma once
// A look-up of T in the global data registry that remembers the first success: until T is registered
// every call asks again (and gives none); from then on the registry is not asked.

#include "persistence/globaldata/GlobalData.h"

#include <memory>

namespace quarnis {

template <class T>
class GlobalDataCache {
public:
    std::shared_ptr<T> Get() {
        if (!_found) _found = GlobalData::TryGet<T>(_value);
        return _value;
    }
    bool TryGet(std::shared_ptr<T>& result) {
        if (!_found) _found = GlobalData::TryGet<T>(_value);
        result = _value;
        return _found;
    }

private:
    std::shared_ptr<T> _value;
    bool _found = false;
};

} // namespace quarnis
