/*
 * Fills a title and a description from localisation terms, then sets the title colour and the
 * icon; SoundName is not read here.
 */
#include "view/notifications/LocalizedInGameNotification.h"

#include "view/notifications/InGameNotificationView.h"

namespace quarnis {

void LocalizedInGameNotification::Apply(InGameNotificationView& view) const {
    ShowTitleAndDescription(view);
    SetTerm(view.TitleText.Get(), view.TitleLocalize.Get(), TitleTerm);
    SetTerm(view.DescriptionText.Get(), view.DescriptionLocalize.Get(), DescriptionTerm);
    SetTitleColor(view, TitleColor);
    SetIcon(view, Icon);
}

} // namespace quarnis
