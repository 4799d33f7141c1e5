#pragma once
// The callback type of event handlers; handlers compare as bound callbacks (same method, same target).

#include "base/runtime/Delegate.h"

namespace quarnis {

template <class T>
using EventHandler = base::runtime::Delegate<void(T& evt)>;

} // namespace quarnis
