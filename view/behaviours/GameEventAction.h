#pragma once
// A game event handler: the event's id and its optional parameter.

#include "view/behaviours/ObjectValue.h"

#include "platform/runtime/Delegate.h"

#include <string_view>

namespace quarnis {

using GameEventAction = platform::runtime::Delegate<void(std::string_view eventID, const ObjectValue& param)>;

} // namespace quarnis
