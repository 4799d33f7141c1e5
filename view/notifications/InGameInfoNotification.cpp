/*
 * Fills an item's view with one line of plain text and an icon, in the info layout.
 */
#include "view/notifications/InGameInfoNotification.h"

#include "view/notifications/InGameNotificationView.h"

namespace quarnis {

void InGameInfoNotification::Apply(InGameNotificationView& view) const {
    ShowInfo(view);
    SetText(view.InfoText.Get(), view.InfoLocalize.Get(), InfoText);
    SetIcon(view, Icon);
}

} // namespace quarnis
