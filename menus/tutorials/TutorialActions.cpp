/*
 * Carries out two one-shot tutorial actions through the window manager and the UI hub, each looked
 * up when the action executes.
 */
#include "menus/tutorials/TutorialActions.h"

#include "view/behaviours/ObjectValue.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CloseWindowOnTop, "Quarnis.Tutorials.CloseWindowOnTop", "Quarnis", ATutorialAction);
ENGINE_REGISTER_TYPE(ScrollShopToTab, "Quarnis.Tutorials.ScrollShopToTab", "Quarnis", ATutorialAction);

void CloseWindowOnTop::Execute() {
    WindowManager* windows = Service<WindowManager>();
    if (windows == nullptr) return;
    if (const WindowManager::RecordPtr top = windows->GetTopWindow()) windows->CloseWindow(top, ObjectValue());
}

void ScrollShopToTab::Execute() {
    // The empty callback means that nothing waits for the scroll: Execute returns once it is
    // requested. A step that has to wait for the end uses WaitUntilShopScrollToTab.
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->ScrollShopToTab(tab, false, {});
}

} // namespace quarnis
