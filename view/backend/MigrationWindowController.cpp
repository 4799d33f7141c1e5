/*
 * Takes the player through a choice and a confirmation before the migration runs. Preparing the
 * window fills both previews from the context and hides the confirm panel. Override and keep go
 * through Choose, which stores the choice, and OnConfirm hands it to the migration manager. The
 * manager's callback then closes the window or makes it ready for another confirm.
 */
#include "view/backend/MigrationWindowController.h"
#include "view/backend/BackendWindowButtons.h"

#include "persistence/backend/BackendMigrationManager.h"
#include "persistence/backend/MigrationWindowContext.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(MigrationWindowController, "Quarnis.MigrationWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

using Listener = engine::PersistentEvent::Listener;
using BackendWindowButtons::Listen;

} // namespace

void MigrationWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    Wire(true);
    _migrating = false;
    ShowConfirmPanel(false);
    // A context of another type leaves the previews as they are.
    if (const auto* migration = context.As<MigrationWindowContext>()) {
        if (auto* panel = _TolvaneDataPreview.Get()) panel->SetData(migration->TolvaneData);
        if (auto* panel = _CurrentDataPreview.Get()) panel->SetData(migration->CurrentData);
    }
}

void MigrationWindowController::OnWindowClosing() {
    Wire(false);
    WindowControllerExtended::OnWindowClosing();
}

void MigrationWindowController::Wire(bool wire) {
    Listen(overrideButton, Listener::Bind(this, &MigrationWindowController::OnOverride), wire);
    Listen(keepButton, Listener::Bind(this, &MigrationWindowController::OnKeep), wire);
    Listen(confirmButton, Listener::Bind(this, &MigrationWindowController::OnConfirm), wire);
    Listen(backButton, Listener::Bind(this, &MigrationWindowController::OnBack), wire);
}

void MigrationWindowController::Choose(bool canMigrate, const char* state) {
    ShowConfirmPanel(true);
    if (auto* icon = iconState.Get()) icon->ApplyState(std::string(state));
    // Only stored here; nothing is migrated until confirm. Back hides the panel but keeps the
    // value, and the next choice overwrites it.
    _CanMigrate = canMigrate;
}

void MigrationWindowController::OnBack() { ShowConfirmPanel(false); }

void MigrationWindowController::OnConfirm() {
    auto* migration = Service<BackendMigrationManager>();
    if (migration == nullptr || _migrating) return;
    _migrating = true;
    // Copied so that the result matches the migration that was started. If override is confirmed
    // and the player goes back and picks keep while it runs, _CanMigrate turns false, but the
    // window still closes with true.
    const bool canMigrate = _CanMigrate;
    // The window may have gone by the time the answer comes (taken down with its scene meanwhile).
    engine::Ref<MigrationWindowController> self(this);
    BackendMigrationManager::Callback done = [self, canMigrate](bool ok) {
        MigrationWindowController* window = self.Get();
        if (window == nullptr) return;
        // Reset on failure too, so that confirm can be pressed again in the window that stayed
        // open.
        window->_migrating = false;
        if (ok) window->CloseWindow(ObjectValue::Of(canMigrate));
    };
    StartRoutine(migration->ProcessMigration(canMigrate, std::move(done)));
}

void MigrationWindowController::ShowConfirmPanel(bool show) {
    if (engine::SceneObject* panel = confirmPanel.Get()) panel->SetActive(show);
}

} // namespace quarnis
