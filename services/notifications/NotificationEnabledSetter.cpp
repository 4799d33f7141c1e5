/*
 * Keeps a badge holder's own notification in step with a list of enabled-state dispatchers. Awake
 * subscribes one handler to each dispatcher present, every change rescans the whole list, and
 * OnDestroy takes the handlers off again.
 */
#include "services/notifications/NotificationEnabledSetter.h"

#include "services/notifications/EnabledSignalDispatcher.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(ANotificationSetter, "Quarnis.ANotificationSetter", "Quarnis", engine::ScriptBehaviour).Abstract();
ENGINE_REGISTER_TYPE(NotificationEnabledSetter, "Quarnis.NotificationEnabledSetter", "Quarnis", ANotificationSetter);

namespace {

// Adding and removing both build their callback here, so that removal names the same object and
// method as the subscription did.
base::signals::Signal<bool>::Callback Listener(NotificationEnabledSetter* setter,
                                               void (NotificationEnabledSetter::*method)(bool)) {
    return base::signals::Signal<bool>::Callback::Bind(setter, method);
}

} // namespace

void NotificationEnabledSetter::Awake() {
    for (const engine::Ref<EnabledSignalDispatcher>& dispatcher : enableDispatchers)
        if (EnabledSignalDispatcher* d = dispatcher.Get())
            d->StateChanged().AddListener(Listener(this, &NotificationEnabledSetter::OnDispatcherChanged));
}

void NotificationEnabledSetter::OnDestroy() {
    for (const engine::Ref<EnabledSignalDispatcher>& dispatcher : enableDispatchers)
        if (EnabledSignalDispatcher* d = dispatcher.Get())
            d->StateChanged().RemoveListener(Listener(this, &NotificationEnabledSetter::OnDispatcherChanged));
}

// The signal's value is ignored because one dispatcher says nothing about the others: if A is on
// and B has just gone off, the result is still true.
void NotificationEnabledSetter::OnDispatcherChanged(bool) {
    INotificationHolder* holder = CurrentHolder();
    if (holder == nullptr) return;
    const bool any =
        std::any_of(enableDispatchers.begin(), enableDispatchers.end(),
                    [](const engine::Ref<EnabledSignalDispatcher>& d) { return d.Get() && d.Get()->IsEnabled(); });
    holder->SetOwnNotificationEnabled(any);
}

} // namespace quarnis
