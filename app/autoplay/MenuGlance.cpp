/*
 * Opens a few menu windows one after another, lets each stay for a while and closes it again. The
 * kLookAt table gives each look an entry button, a test for its window and a close button, and
 * Next() walks through it by index. A look starts on the settled play screen, and Advance() moves
 * on when its window is gone or could not be opened. _since serves both phases: first the time on
 * the play screen, then the time since the last tap.
 */
#include "app/autoplay/MenuGlance.h"

#include "app/autoplay/MenuScreens.h"

#include "menus/widgets/QNDynamicCurrencyOverlayItem.h"
#include "menus/windows/EnergyWindowController.h"
#include "menus/windows/SettingsWindowController.h"

#include "meta/battlepass/BattlePassWindowController.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowState.h"
#include "view/windows/utilities/CloseWindowButton.h"
#include "view/windows/utilities/OpenWindowButton.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <iterator>
#include <optional>
#include <string>

namespace quarnis::autoplay {

namespace {

constexpr const char* kEnergy = "EnergyRegen";
// Arrays rather than pointers, because EntryOf() takes them as template arguments and a pointer to
// a string literal is not allowed there.
constexpr char kSettings[] = "Settings";
constexpr char kBattlePass[] = "BattlePass";

engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}

engine::Button* EnergySlot() {
    for (QNDynamicCurrencyOverlayItem* slot : engine::SceneObject::FindObjectsOfType<QNDynamicCurrencyOverlayItem>())
        if (const auto currency = slot->CurrencyDefinition(); currency && currency->UniqueID() == kEnergy)
            if (engine::Button* button = Usable(slot->Button.Get())) return button;
    return nullptr;
}

// The play screen's button that opens the window of that id (the Options entry, the battle-pass panel).
template <const char* Id>
engine::Button* EntryOf() {
    for (OpenWindowButton* open : engine::SceneObject::FindObjectsOfType<OpenWindowButton>())
        if (open->WindowDefinition && open->WindowDefinition->ID == Id)
            if (engine::Button* button = Usable(open->GetSceneObject()->GetComponent<engine::Button>())) return button;
    return nullptr;
}

// The shown window of that type and its own close once it can be tapped; null while it opens.
template <class Window>
Window* Shown() {
    for (Window* window : engine::SceneObject::FindObjectsOfType<Window>())
        if (window->State() == WindowState::Opened) return window;
    return nullptr;
}

// The energy and battle-pass windows' close carries a window-closing button; the settings window names
// its own.
template <class Window>
engine::Button* CloseOf() {
    Window* window = Shown<Window>();
    if (window == nullptr || !window->Interactive()) return nullptr;
    // Both components have to sit on the same object, so the window's other buttons are not
    // mistaken for its close.
    for (engine::Button* button : window->GetSceneObject()->template GetComponentsInChildren<engine::Button>())
        if (button->GetSceneObject()->template GetComponent<CloseWindowButton>() != nullptr && Usable(button))
            return button;
    return nullptr;
}

// This specialization has to stand before kLookAt, whose use of CloseOf would otherwise
// instantiate the general template first.
template <>
engine::Button* CloseOf<SettingsWindowController>() {
    SettingsWindowController* window = Shown<SettingsWindowController>();
    return window != nullptr && window->Interactive() ? Usable(window->CloseButton.Get()) : nullptr;
}

// Wider than Shown(): a window that is opening or closing counts too, so a look does not end while
// its window is still on the way.
template <class Window>
bool Showing() {
    for (Window* window : engine::SceneObject::FindObjectsOfType<Window>())
        if (window->State() != WindowState::Closed) return true;
    return false;
}

struct Look {
    engine::Button* (*entry)();
    bool (*showing)();
    engine::Button* (*close)();
};

// The order here is the order of the looks, and the length has to equal kLooks, which Next()
// checks at compile time.
constexpr Look kLookAt[] = {
    {EnergySlot, Showing<EnergyWindowController>, CloseOf<EnergyWindowController>},
    {EntryOf<kSettings>, Showing<SettingsWindowController>, CloseOf<SettingsWindowController>},
    {EntryOf<kBattlePass>, Showing<BattlePassWindowController>, CloseOf<BattlePassWindowController>},
};

} // namespace

void MenuGlance::Advance() {
    ++_look;
    _open = false;
    // Without a timer the next look has to wait a full SettleTime on the play screen again.
    _since.reset();
}

engine::Button* MenuGlance::Next(bool mayStart) {
    static_assert(std::size(kLookAt) == kLooks);
    const float now = engine::Time::UnscaledTime();
    // An open look is handled before mayStart and the screen are considered, so a window that was
    // opened also gets closed.
    if (_open) {
        const Look& look = kLookAt[_look];
        if (!look.showing()) {
            // Closed: the next look, or a tap that opened nothing within the settle time.
            if (_since && now - *_since < SettleTime) return nullptr;
            Advance();
            return nullptr;
        }
        if (!_since) _since = now;
        if (now - *_since < LookTime) return nullptr;
        engine::Button* close = look.close();
        // Restarting the timer keeps the close from being tapped on each call while the window
        // goes away; one still showing after LookTime is tapped again. Without a usable close the
        // timer stays, and the next call tries again.
        if (close != nullptr) _since = now;
        return close;
    }
    const std::optional<std::string> screen = MenuScreens::Shown();
    if (!Pending() || !mayStart || screen != "PlayScreen") {
        // An interruption discards the time already waited, so the settle time is one unbroken
        // stay.
        _since.reset();
        return nullptr;
    }
    if (!_since) _since = now;
    if (now - *_since < SettleTime || MenuScreens::AnyWindowOpen()) return nullptr;
    engine::Button* tap = kLookAt[_look].entry();
    // An entry that cannot be tapped costs only this look; the next one gets its turn.
    if (tap == nullptr) {
        Advance();
        return nullptr;
    }
    ++_opened;
    _open = true;
    // Counted from the tap, so LookTime includes the opening of the window, and a window that has
    // not appeared yet has SettleTime to do so.
    _since = now;
    return tap;
}

} // namespace quarnis::autoplay
