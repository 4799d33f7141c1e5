/*
 * Wires a button to the offline earnings window and sets a toggle from the manager's state. The
 * click listener lives from Awake to OnDestroy, while the toggle is read afresh on each show. Both
 * services are looked up at the moment of use, so nothing is cached between calls.
 */
#include "meta/offline/OfflineEarningsOpenButton.h"

#include "meta/offline/OfflineEarningsManager.h"

#include "view/game/WindowProvider.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/IWindowManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OfflineEarningsOpenButton, "Quarnis.OfflineEarningsOpenButton", "Quarnis", AViewBehaviour);

void OfflineEarningsOpenButton::Awake() {
    AViewBehaviour::Awake();
    if (engine::Button* b = button.Get()) {
        b->OnClick().AddListener(engine::PersistentEvent::Listener::Bind(this, &OfflineEarningsOpenButton::Open));
        _hooked = true;
    }
}

void OfflineEarningsOpenButton::OnDestroy() {
    // Set only when Awake found a button. The removal binds the same object and method as Awake
    // did, so the two must change together.
    if (_hooked)
        if (engine::Button* b = button.Get())
            b->OnClick().RemoveListener(
                engine::PersistentEvent::Listener::Bind(this, &OfflineEarningsOpenButton::Open));
    AViewBehaviour::OnDestroy();
}

void OfflineEarningsOpenButton::OnShow() {
    AViewBehaviour::OnShow();
    const OfflineEarningsManager* earnings = Service<OfflineEarningsManager>();
    // A missing manager counts as switched off.
    if (AToggleableBehaviour* toggle = buttonToggle.Get()) toggle->SetState(earnings && earnings->EarningsEnabled());
}

void OfflineEarningsOpenButton::Open() {
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows != nullptr && provider && provider->OfflineEarnings())
        windows->OpenWindowOnRoot(provider->OfflineEarnings(), nullptr);
}

} // namespace quarnis
