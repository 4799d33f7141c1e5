/*
 * Fills the title from a translation, handing over its parameters ahead of its term, and the
 * description from a plain term without parameters, then sets title colour and icon.
 */
#include "view/notifications/UniversalInGameNotification.h"

#include "view/notifications/InGameNotificationView.h"

namespace quarnis {

void UniversalInGameNotification::Apply(InGameNotificationView& view) const {
    ShowTitleAndDescription(view);
    SetParams(view.TitleLocalize.Get(), Translation.LocalizeParams);
    SetTerm(view.TitleText.Get(), view.TitleLocalize.Get(), Translation.Term);
    SetTerm(view.DescriptionText.Get(), view.DescriptionLocalize.Get(), DescriptionTerm);
    SetTitleColor(view, TitleColor);
    SetIcon(view, Icon);
}

} // namespace quarnis
