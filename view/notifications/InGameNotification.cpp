/*
 * Fills an item's view with a title and a description in plain text, then colours the title and
 * sets the icon.
 */
#include "view/notifications/InGameNotification.h"

#include "view/notifications/InGameNotificationView.h"

namespace quarnis {

void InGameNotification::Apply(InGameNotificationView& view) const {
    ShowTitleAndDescription(view);
    SetText(view.TitleText.Get(), view.TitleLocalize.Get(), TitleText);
    SetText(view.DescriptionText.Get(), view.DescriptionLocalize.Get(), DescriptionText);
    SetTitleColor(view, TitleColor);
    SetIcon(view, Icon);
}

} // namespace quarnis
