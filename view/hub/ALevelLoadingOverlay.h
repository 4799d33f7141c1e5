#pragma once
// The full-screen overlay shown while a room loads, as the UI hub holds it for the run start, room
// changes, the tutorial start and the daily-task start. The runs' loading overlay derives from it.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ALevelLoadingOverlay : public engine::ScriptBehaviour {
public:
    // Shows the overlay fully opaque at once.
    virtual void ShowInstantly() = 0;
    // Shows the overlay fully transparent, ready to fade in.
    virtual void ShowInvisible() = 0;
    virtual void HideInstantly() = 0;
    // Fades to opaque on game time.
    virtual void FadeIn() = 0;
    // Fades to transparent on real time, so that it ends while the game is paused, then hides.
    virtual void FadeOut() = 0;
    // The last fade started is still running.
    virtual bool IsFading() const = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ALevelLoadingOverlay() = default;
};

} // namespace quarnis
