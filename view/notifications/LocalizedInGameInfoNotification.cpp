/*
 * Fills the info line from a localisation term and sets the icon.
 */
#include "view/notifications/LocalizedInGameInfoNotification.h"

#include "view/notifications/InGameNotificationView.h"

namespace quarnis {

void LocalizedInGameInfoNotification::Apply(InGameNotificationView& view) const {
    ShowInfo(view);
    // Parameters go in first, to be in place when the term is set.
    if (!Params.empty()) SetParams(view.InfoLocalize.Get(), Params);
    SetTerm(view.InfoText.Get(), view.InfoLocalize.Get(), InfoTerm);
    SetIcon(view, Icon);
}

} // namespace quarnis
