#pragma once
// The notifications' debug options and the scene component that would install them. No option exists
// yet: both hold nothing and do nothing.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

struct NotificationDebugOptions {};

class NotificationDebugOptionsInitializer : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
