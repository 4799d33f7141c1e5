#pragma once
// The exit of a room: a door closed while the room holds enemies and opened when the room is completed,
// with its sign. It becomes the run service's current exit when it is created and listens for the
// room's completion; walking into it leaves the room, finishes the run after the last room and ends the
// tutorial after the tutorial's last room.

#include "runs/levels/LevelExitVisual.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"

namespace quarnis {

class ILevelFlow;

class LevelExit : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Collider2D> _doorBlocker;
    engine::Ref<LevelExitVisual> _exitVisual;
    bool closed = false;

    void Setup(const ILevelFlow* definition);
    const ILevelFlow* Definition() const { return _definition; }
    // The set visual, else the first one on the exit or under it, kept once found.
    LevelExitVisual* ExitVisual();

    void SetDoorOpen();
    // Nothing while the door is closed already.
    void SetDoorClosed();
    // The player character walked in. Only the first call acts: a second contact (another collider of
    // the character, or leaving and entering again during the fade) would leave the room twice.
    void LevelExitReached();

    template <class V>
    void Fields(V& v) {
        v("_doorBlocker", _doorBlocker);
        v("_exitVisual", _exitVisual);
        v("closed", closed);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine AfterTutorial();

    const ILevelFlow* _definition = nullptr;
    bool _reached = false;
    bool _listening = false;
};

} // namespace quarnis
