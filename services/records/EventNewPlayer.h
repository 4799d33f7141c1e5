#pragma once
// A new player. Nothing triggers it: the engagement tracker logs "new_user" itself.

#include "core/services/IEvent.h"

namespace quarnis {

class EventNewPlayer : public IEvent {};

} // namespace quarnis
