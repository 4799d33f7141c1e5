#pragma once
// The full-screen overlay shown while a room loads, as the UI hub holds it for the run start, room
// changes, the tutorial start and the daily-task start. The runs' loading overlay derives from it.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ALevelLoadingOverlay : public engine::ScriptBehaviour {
public:
    // Shows the overlay fully opaque at once.
    virtual void ShowInstantly() = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ALevelLoadingOverlay() = default;
};

} // namespace quarnis
