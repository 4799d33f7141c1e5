#pragma once
// The current UI mode of one mode service. The object initialised last is Current; every change of
// its mode is announced by OnUIModeChanged, which the shown switchers follow.

#include "persistence/uimodes/UIModeDefinition.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace quarnis {

class UIMode {
public:
    ~UIMode();

    // The mode object that initialised last, or none (also once it is gone).
    static UIMode* Current();
    static base::signals::Signal<>& OnUIModeChanged();
    // Nothing in the system dispatches it.
    static base::signals::Signal<std::shared_ptr<UIModeDefinition>>& OnGameModeStartChanging();

    // Once per object: makes it Current, marks it initialised and announces the change.
    void Initialize();
    void SetMode(std::shared_ptr<UIModeDefinition> mode);
    // Waits, frame by frame, until the object is initialised, then clears the flag. Nothing runs it.
    engine::Routine ResetState();

    const std::shared_ptr<UIModeDefinition>& Definition() const { return _uiModeDefinition; }
    bool InitializationComplete() const { return _initializationComplete; }

private:
    bool _initializationComplete = false;
    std::shared_ptr<UIModeDefinition> _uiModeDefinition;
};

} // namespace quarnis
