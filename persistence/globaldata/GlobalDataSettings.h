#pragma once
// The base of settings assets registered in the global data registry under their own type T.

#include "persistence/globaldata/AGlobalDataObject.h"

namespace quarnis {

template <class T>
class GlobalDataSettings : public AGlobalDataObject<T> {
protected:
    GlobalDataSettings() = default;
};

} // namespace quarnis
