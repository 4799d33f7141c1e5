/*
 * Shows the title and description layout, fills the title from a plain term and the description
 * from a translation, handing over its parameters ahead of its term, then sets colour and icon.
 */
#include "view/notifications/UniversalDescInGameNotification.h"

#include "view/notifications/InGameNotificationView.h"

namespace quarnis {

void UniversalDescInGameNotification::Apply(InGameNotificationView& view) const {
    ShowTitleAndDescription(view);
    SetTerm(view.TitleText.Get(), view.TitleLocalize.Get(), TitleTerm);
    SetParams(view.DescriptionLocalize.Get(), DescriptionTranslation.LocalizeParams);
    SetTerm(view.DescriptionText.Get(), view.DescriptionLocalize.Get(), DescriptionTranslation.Term);
    SetTitleColor(view, TitleColor);
    SetIcon(view, Icon);
}

} // namespace quarnis
