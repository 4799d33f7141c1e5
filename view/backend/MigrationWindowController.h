#pragma once
// The migration window: this device's save beside the downloaded one, and the choice to override this
// device's save with the downloaded one or to keep it. Override and keep open the confirm panel (icon
// state "OVERRIDE" or "KEEP"); back hides it; confirm runs the migration and closes the window with
// the bool "overridden" only when it succeeded, else the window stays open.

#include "view/backend/MigrationWindowSaveDataPreview.h"

#include "view/game/WindowControllerExtended.h"
#include "view/states/MultiStateSceneObjectBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quarnis {

class MigrationWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<MigrationWindowSaveDataPreview> _TolvaneDataPreview;
    engine::Ref<MigrationWindowSaveDataPreview> _CurrentDataPreview;
    engine::Ref<engine::Button> overrideButton;
    engine::Ref<engine::Button> keepButton;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<MultiStateSceneObjectBehaviour> iconState;
    engine::Ref<engine::SceneObject> confirmPanel;

    bool CanMigrate() const { return _CanMigrate; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("_TolvaneDataPreview", _TolvaneDataPreview);
        v("_CurrentDataPreview", _CurrentDataPreview);
        v("overrideButton", overrideButton);
        v("keepButton", keepButton);
        v("confirmButton", confirmButton);
        v("backButton", backButton);
        v("iconState", iconState);
        v("confirmPanel", confirmPanel);
    }

protected:
    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosing() override;

private:
    void Wire(bool wire);
    void OnOverride() { Choose(true, "OVERRIDE"); }
    void OnKeep() { Choose(false, "KEEP"); }
    void OnBack();
    void OnConfirm();
    void Choose(bool canMigrate, const char* state);
    void ShowConfirmPanel(bool show);

    bool _CanMigrate = false;
    // A confirm pressed again while the migration runs starts no second one.
    bool _migrating = false;
};

} // namespace quarnis
