/*
 * Keeps one process-wide pointer to the current mode object and two process-wide signals, all
 * reset through the engine's statics. Initialize and SetMode store their state before they
 * dispatch, so a listener reading the mode object sees the new values.
 */
#include "persistence/uimodes/UIMode.h"

#include "engine/core/Statics.h"
#include "engine/routines/Waits.h"

namespace quarnis {

namespace {

UIMode*& CurrentMode() {
    static UIMode* current = [] {
        engine::Statics::Register("quarnis.UIMode.Current", [] { CurrentMode() = nullptr; });
        return static_cast<UIMode*>(nullptr);
    }();
    return current;
}

} // namespace

UIMode::~UIMode() {
    // Destroying an older mode object must not clear a newer one that has since become current.
    if (CurrentMode() == this) CurrentMode() = nullptr;
}

UIMode* UIMode::Current() { return CurrentMode(); }

base::signals::Signal<>& UIMode::OnUIModeChanged() {
    // Never freed: switchers destroyed while the process exits may still reach it.
    static auto* signal = [] {
        auto* made = new base::signals::Signal<>();
        engine::Statics::Register("quarnis.UIMode.OnUIModeChanged", [made] { made->RemoveAllListeners(); });
        return made;
    }();
    return *signal;
}

base::signals::Signal<std::shared_ptr<UIModeDefinition>>& UIMode::OnGameModeStartChanging() {
    static auto* signal = [] {
        auto* made = new base::signals::Signal<std::shared_ptr<UIModeDefinition>>();
        engine::Statics::Register("quarnis.UIMode.OnGameModeStartChanging", [made] { made->RemoveAllListeners(); });
        return made;
    }();
    return *signal;
}

void UIMode::Initialize() {
    if (_initializationComplete) return;
    CurrentMode() = this;
    _initializationComplete = true;
    OnUIModeChanged().Dispatch();
}

// Dispatches even if the mode is unchanged or this object is not the current one.
void UIMode::SetMode(std::shared_ptr<UIModeDefinition> mode) {
    _uiModeDefinition = std::move(mode);
    OnUIModeChanged().Dispatch();
}

engine::Routine UIMode::ResetState() {
    while (!_initializationComplete) {
        const engine::NextFrame next;
        co_await next;
    }
    // With the flag cleared, a later Initialize runs in full again instead of returning early.
    _initializationComplete = false;
}

} // namespace quarnis
