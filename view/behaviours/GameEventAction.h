#pragma once
// A game event handler: the event's id and its optional parameter.

#include "view/behaviours/ObjectValue.h"

#include "base/runtime/Delegate.h"

#include <string_view>

namespace quarnis {

using GameEventAction = base::runtime::Delegate<void(std::string_view eventID, const ObjectValue& param)>;

} // namespace quarnis
