/*
 * Extends the base currency slot with a countdown, a look that follows the run, a tutorial gate
 * and tap routing. Setting a currency decides whether the Ticking routine runs; each tick reads
 * the currency's pocket in the global wallet and writes the time left, or nothing, to the label.
 * Managers are looked up at each use and may be absent, in which case the step that needs them is
 * skipped or falls back.
 */
#include "menus/widgets/QNDynamicCurrencyOverlayItem.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenManager.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/IWindowManager.h"

#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/timers/ITimerManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

#include <cstdio>

namespace quarnis {

ENGINE_REGISTER_TYPE(QNDynamicCurrencyOverlayItem, "Quarnis.QNDynamicCurrencyOverlayItem", "Quarnis",
                     DynamicCurrencyOverlayItem);

namespace {
using RunHandler = base::signals::Signal<bool>::Callback;
} // namespace

// Fractions of a second are cut off, not rounded: 59.9 seconds gives "00:59" and 3725 seconds
// gives "01:02:05".
std::string QNDynamicCurrencyOverlayItem::FormatCountdown(base::runtime::TimeSpan left) {
    const long long totalSeconds = static_cast<long long>(left.TotalSeconds());
    // Hours are not wrapped into days, so 90000 seconds gives "25:00:00".
    const long long hours = totalSeconds / 3600;
    const int minutes = static_cast<int>(totalSeconds / 60 % 60);
    const int seconds = static_cast<int>(totalSeconds % 60);
    char text[32];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, minutes, seconds);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void QNDynamicCurrencyOverlayItem::Awake() {
    DynamicCurrencyOverlayItem::Awake();
    if (GameLevelManager* run = Service<GameLevelManager>()) {
        run->RunPlayingChanged().AddListener(
            RunHandler::Bind(this, &QNDynamicCurrencyOverlayItem::OnRunPlayingChanged));
        _listensToRun = true;
    }
}

// Removes the listener only when Awake managed to add it; the flag stays false if the manager was
// absent then.
void QNDynamicCurrencyOverlayItem::OnDestroy() {
    if (GameLevelManager* run = Service<GameLevelManager>(); run && _listensToRun)
        run->RunPlayingChanged().RemoveListener(
            RunHandler::Bind(this, &QNDynamicCurrencyOverlayItem::OnRunPlayingChanged));
    DynamicCurrencyOverlayItem::OnDestroy();
}

void QNDynamicCurrencyOverlayItem::OnRunPlayingChanged(bool playing) {
    if (AToggleableBehaviour* look = inGameState.Get()) look->SetState(playing);
}

// The handle is cleared as well, because IsTicking reads it.
void QNDynamicCurrencyOverlayItem::StopTicking() {
    if (_tick) StopRoutine(_tick);
    _tick = {};
}

// The old routine is stopped first, so repeated calls leave at most one running. The pointer is
// moved into the base call last, since the cast above still needs it.
void QNDynamicCurrencyOverlayItem::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    StopTicking();
    // A null currency fails this cast too and so also clears the label.
    if (std::dynamic_pointer_cast<CurrencyDefinitionRegenInt>(currency)) {
        _tick = StartRoutine(Ticking());
    } else if (engine::RichTextLabel* text = _timeToNextRegenTick.Get()) {
        text->SetText("");
    }
    DynamicCurrencyOverlayItem::SetCurrencyDefinition(std::move(currency));
}

// The loop has no exit of its own; StopTicking ends it. Ticking before waiting spares the label a
// second without text.
engine::Routine QNDynamicCurrencyOverlayItem::Ticking() {
    while (true) {
        OneSecondTick();
        co_await engine::Seconds{1.0f};
    }
}

void QNDynamicCurrencyOverlayItem::OneSecondTick() {
    engine::RichTextLabel* text = _timeToNextRegenTick.Get();
    if (!text) return;
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    ITimerManager* timers = Service<ITimerManager>();
    Wallet* wallet = currencies ? currencies->GetGlobalWallet() : nullptr;
    // Without a wallet, or with a pocket of another kind, this is null and the label is cleared
    // below.
    const auto* pocket =
        wallet ? dynamic_cast<CurrencyPocketRegenInt*>(wallet->GetCurrencyPocket(CurrencyDefinition())) : nullptr;
    const std::optional<base::runtime::DateTime> next = pocket ? pocket->NextRegenTime() : std::nullopt;
    if (!next || !timers) {
        text->SetText("");
        return;
    }
    const base::runtime::TimeSpan left = *next - timers->GetCurrentLocalDateTime();
    // A moment already past gives an empty text instead of a negative time; exactly zero still
    // shows "00:00".
    text->SetText(left.TotalSeconds() < 0.0 ? std::string() : FormatCountdown(left));
}

void QNDynamicCurrencyOverlayItem::OnClick() {
    DynamicCurrencyOverlayItem::OnClick();
    const std::shared_ptr<ABaseCurrencyDefinition> currency = CurrencyDefinition();
    if (!currency) return;
    // This branch returns even when the window could not be opened, so an energy tap never falls
    // through to the shop.
    if (currency->UniqueID() == "EnergyRegen") {
        const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
        if (IWindowManager* windows = Service<IWindowManager>(); windows && provider)
            windows->OpenWindowOnRoot(provider->Energy(), ObjectValue());
        return;
    }
    const ScreenManager* screens = Service<ScreenManager>();
    const std::optional<std::string> screen = screens ? screens->CurrentScreenID() : std::nullopt;
    // An empty optional equals neither name, so the shop still opens when no current screen is
    // known.
    if (screen == "ShopScreen" || screen == "DungeonScreen") return;
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->ShowShop(currency);
}

void QNDynamicCurrencyOverlayItem::SetState(State newState) {
    if (newState == State::Visible)
        if (GlobalCurrencyController* display = CurrencyController.Get()) {
            // Without a GameModeManager the tutorial counts as not completed and the display is
            // hidden. Other states leave its active flag alone.
            const GameModeManager* worlds = Service<GameModeManager>();
            display->GetSceneObject()->SetActive(worlds && worlds->GetTutorialCompleted());
        }
    DynamicCurrencyOverlayItem::SetState(newState);
}

} // namespace quarnis
