#include "app/autoplay/MenuGlance.h"

#include "app/autoplay/MenuScreens.h"

#include "menus/widgets/QNDynamicCurrencyOverlayItem.h"
#include "menus/windows/EnergyWindowController.h"
#include "menus/windows/SettingsWindowController.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowState.h"
#include "view/windows/utilities/CloseWindowButton.h"
#include "view/windows/utilities/OpenWindowButton.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <optional>
#include <string>

namespace quarnis::autoplay {

namespace {

constexpr const char* kEnergy = "EnergyRegen";
constexpr const char* kSettings = "Settings";

engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}

engine::Button* EnergySlot() {
    for (QNDynamicCurrencyOverlayItem* slot : engine::SceneObject::FindObjectsOfType<QNDynamicCurrencyOverlayItem>())
        if (const auto currency = slot->CurrencyDefinition(); currency && currency->UniqueID() == kEnergy)
            if (engine::Button* button = Usable(slot->Button.Get())) return button;
    return nullptr;
}

engine::Button* OptionsEntry() {
    for (OpenWindowButton* open : engine::SceneObject::FindObjectsOfType<OpenWindowButton>())
        if (open->WindowDefinition && open->WindowDefinition->ID == kSettings)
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

// The energy window's close carries a window-closing button; the settings window names its own.
engine::Button* CloseOf(EnergyWindowController& window) {
    if (!window.Interactive()) return nullptr;
    for (engine::Button* button : window.GetSceneObject()->GetComponentsInChildren<engine::Button>())
        if (button->GetSceneObject()->GetComponent<CloseWindowButton>() != nullptr && Usable(button)) return button;
    return nullptr;
}

engine::Button* CloseOf(SettingsWindowController& window) {
    return window.Interactive() ? Usable(window.CloseButton.Get()) : nullptr;
}

template <class Window>
bool Showing() {
    for (Window* window : engine::SceneObject::FindObjectsOfType<Window>())
        if (window->State() != WindowState::Closed) return true;
    return false;
}

} // namespace

void MenuGlance::Advance() {
    _step = _step == Step::Energy || _step == Step::EnergyOpen ? Step::Settings : Step::Done;
    _since.reset();
}

engine::Button* MenuGlance::Next(bool mayStart) {
    const float now = engine::Time::UnscaledTime();
    if (_step == Step::EnergyOpen || _step == Step::SettingsOpen) {
        const bool energy = _step == Step::EnergyOpen;
        if (!(energy ? Showing<EnergyWindowController>() : Showing<SettingsWindowController>())) {
            // Closed: the next step, or a tap that opened nothing within the settle time.
            if (_since && now - *_since < SettleTime) return nullptr;
            Advance();
            return nullptr;
        }
        if (!_since) _since = now;
        if (now - *_since < LookTime) return nullptr;
        auto* energyWindow = energy ? Shown<EnergyWindowController>() : nullptr;
        auto* settingsWindow = energy ? nullptr : Shown<SettingsWindowController>();
        engine::Button* close = energyWindow     ? CloseOf(*energyWindow)
                                : settingsWindow ? CloseOf(*settingsWindow)
                                                 : nullptr;
        if (close != nullptr) _since = now;
        return close;
    }
    const std::optional<std::string> screen = MenuScreens::Shown();
    if (_step == Step::Done || !mayStart || screen != "PlayScreen") {
        _since.reset();
        return nullptr;
    }
    if (!_since) _since = now;
    if (now - *_since < SettleTime || MenuScreens::AnyWindowOpen()) return nullptr;
    engine::Button* tap = _step == Step::Energy ? EnergySlot() : OptionsEntry();
    if (tap == nullptr) {
        Advance();
        return nullptr;
    }
    ++_opened;
    _step = _step == Step::Energy ? Step::EnergyOpen : Step::SettingsOpen;
    _since = now;
    return tap;
}

} // namespace quarnis::autoplay
