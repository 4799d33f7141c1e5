/*
 * Shows one NoticeContext per opening and runs its action on confirmation. PrepareToOpenWindow
 * copies the context, fills the display and attaches the confirm listener; Confirm uses that copy,
 * and closing detaches the listener again.
 */
#include "menus/windows/NoticeWindowController.h"

#include "view/backend/BackendWindowButtons.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(NoticeWindowController, "Quarnis.NoticeWindowController", "Quarnis", WindowControllerExtended);

void NoticeWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // A reused window still carries the flag of its last opening, which would block the new
    // action.
    _confirmed = false;
    const NoticeContext* notice = context.As<NoticeContext>();
    if (notice == nullptr) {
        // Drops the previous notice so that its action cannot run from this failed opening.
        _context.reset();
        engine::Log::Warning("[NoticeWindowController] opened without a NoticeContext", this);
        CloseWindowImmediately();
        return;
    }
    _context = *notice;
    if (engine::Text* title = titleText.Get()) title->SetText(notice->TitleText.value_or(DefaultTitle));
    if (engine::Text* text = noticeText.Get()) text->SetText(notice->NoticeText);
    if (ARewardInstanceDisplayController* display = refundInstanceDisplay.Get()) {
        // Cleaned even when there is no refund, or a reused window would still show the last one.
        display->CleanDisplay();
        if (notice->RefundInstance) display->SetRewardInstance(notice->RefundInstance.get());
    }
    Listen(true);
    engine::Log::Info("[NoticeWindowController] " + notice->TitleText.value_or(DefaultTitle) + ": " +
                      notice->NoticeText);
}

void NoticeWindowController::OnWindowClosing() {
    Listen(false);
    WindowControllerExtended::OnWindowClosing();
}

void NoticeWindowController::Listen(bool listen) {
    BackendWindowButtons::Listen(
        confirmButton, engine::PersistentEvent::Listener::Bind(this, &NoticeWindowController::Confirm), listen);
}

void NoticeWindowController::Confirm() {
    // A second click can land while the window closes; the action is the opening's, once.
    if (!_confirmed && _context && _context->OnConfirmAction) {
        // Set before the action runs, so an action that leads back into Confirm does not start
        // itself again.
        _confirmed = true;
        _context->OnConfirmAction();
    }
    _confirmed = true;
    CloseWindow();
}

} // namespace quarnis
