#include "menus/windows/NoticeWindowController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(NoticeWindowController, "Quarnis.NoticeWindowController", "Quarnis", WindowControllerExtended);

void NoticeWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    _confirmed = false;
    const NoticeContext* notice = context.As<NoticeContext>();
    if (notice == nullptr) {
        _context.reset();
        engine::Log::Warning("[NoticeWindowController] opened without a NoticeContext", this);
        return;
    }
    _context = *notice;
    if (engine::Text* title = titleText.Get()) {
        title->SetText(notice->TitleText.value_or(""));
        title->GetSceneObject()->SetActive(notice->TitleText.has_value());
    }
    if (engine::Text* text = noticeText.Get()) text->SetText(notice->NoticeText);
    engine::Log::Info("[NoticeWindowController] " + notice->TitleText.value_or("") + (notice->TitleText ? ": " : "") +
                      notice->NoticeText);
}

void NoticeWindowController::Confirm() {
    if (!_confirmed && _context && _context->OnConfirmAction) {
        _confirmed = true;
        _context->OnConfirmAction();
    }
    CloseWindow();
}

} // namespace quarnis
