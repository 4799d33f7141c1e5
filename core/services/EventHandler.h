#pragma once
// The callback type of event handlers; handlers compare as bound callbacks (same method, same target).

#include "platform/runtime/Delegate.h"

namespace quarnis {

template <class T>
using EventHandler = platform::runtime::Delegate<void(T& evt)>;

} // namespace quarnis
