#pragma once
// Designer-bound callbacks that a timer view calls with its controller before each refresh.

#include "engine/ui/PersistentEventOf.h"

namespace quarnis {

class BaseTimerController;

class TimeUpdateEvent : public engine::PersistentEventOf<BaseTimerController*> {};

} // namespace quarnis
