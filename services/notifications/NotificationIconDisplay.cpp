/*
 * Shows a badge and its number from the total of one notification holder. Awake chooses the holder
 * and subscribes to it; after that, each state signal and each OnShow runs UpdateDisplay, which
 * reads the total afresh. OnDestroy ends the subscription if the remembered holder can still be
 * reached.
 */
#include "services/notifications/NotificationIconDisplay.h"

#include "services/notifications/DynamicNotificationHolder.h"
#include "services/notifications/GlobalNotificationHolder.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(NotificationIconDisplay, "Quarnis.NotificationIconDisplay", "Quarnis", ParentViewBehaviour);

namespace {

base::signals::Signal<>::Callback Listener(NotificationIconDisplay* display) {
    return base::signals::Signal<>::Callback::Bind(display, &NotificationIconDisplay::UpdateDisplay);
}

} // namespace

INotificationHolder* NotificationIconDisplay::Holder() const {
    if (globalHolder) return globalHolder.get();
    return dynamicHolder.Get();
}

void NotificationIconDisplay::Awake() {
    ParentViewBehaviour::Awake();
    // Returning here leaves _valid false and nothing subscribed, so later updates stop at their
    // first test.
    if (content.Get() == nullptr) return;
    INotificationHolder* holder = Holder();
    if (holder == nullptr) {
        content.Get()->SetActive(false);
        return;
    }
    // Both members must be set before the first UpdateDisplay below, which returns early without
    // them.
    _valid = true;
    _subscribed = holder;
    holder->StateUpdated().AddListener(Listener(this));
    // A display that no view tree shows (a screen's slot badge) still starts with the holder's count.
    UpdateDisplay();
}

void NotificationIconDisplay::OnShow() {
    ParentViewBehaviour::OnShow();
    UpdateDisplay();
}

void NotificationIconDisplay::OnDestroy() {
    ParentViewBehaviour::OnDestroy();
    // A dynamic holder destroyed first took its signal with it; the global one outlives the scene.
    if (_subscribed != nullptr && (globalHolder.get() == _subscribed || dynamicHolder.Get() == _subscribed))
        _subscribed->StateUpdated().RemoveListener(Listener(this));
    // Cleared so that an UpdateDisplay arriving after this point does not touch the holder.
    _subscribed = nullptr;
}

void NotificationIconDisplay::UpdateDisplay() {
    if (!_valid || _subscribed == nullptr) return;
    const int total = _subscribed->TotalNotificationsCount();
    // A total of 3 shows the content with "3"; a total of 0 hides it, and the text is still set to
    // "0".
    if (engine::SceneObject* marker = content.Get()) marker->SetActive(total > 0);
    if (engine::RichTextLabel* text = number.Get()) text->SetText(std::to_string(total));
}

} // namespace quarnis
