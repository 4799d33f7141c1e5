/*
 * Switches the view to its info layout, then fills the one line, parameters first and term second,
 * and sets the icon.
 */
#include "view/notifications/UniversalInGameInfoNotification.h"

#include "view/notifications/InGameNotificationView.h"

namespace quarnis {

void UniversalInGameInfoNotification::Apply(InGameNotificationView& view) const {
    ShowInfo(view);
    SetParams(view.InfoLocalize.Get(), Translation.LocalizeParams);
    SetTerm(view.InfoText.Get(), view.InfoLocalize.Get(), Translation.Term);
    SetIcon(view, Icon);
}

} // namespace quarnis
