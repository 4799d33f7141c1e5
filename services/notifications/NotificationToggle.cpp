/*
 * Keeps a button, its image and a stored setting in step. OnEnable subscribes the click handler
 * and paints the image. A click writes the opposite of the current value through the virtual
 * setter, then repaints from the getter, so a write that is ignored leaves the image showing the
 * real state.
 */
#include "services/notifications/NotificationToggle.h"
#include "services/notifications/DailyRewardNotificationToggle.h"

#include "view/states/ToggleImage.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(NotificationToggle, "Quarnis.NotificationToggle", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(DailyRewardNotificationToggle, "Quarnis.DailyRewardNotificationToggle", "Quarnis",
                     NotificationToggle);

void NotificationToggle::Awake() { _button = GetSceneObject()->GetComponent<engine::Button>(); }

void NotificationToggle::OnEnable() {
    if (_button != nullptr) _button->OnClick().AddListener(ClickListener());
    ShowState();
}

void NotificationToggle::OnDisable() {
    // ClickListener builds a new delegate on each call, so removal relies on equal binding, not on
    // a kept object.
    if (_button != nullptr) _button->OnClick().RemoveListener(ClickListener());
}

void NotificationToggle::OnClicked() {
    SetToggleState(!GetToggleState());
    ShowState();
}

void NotificationToggle::ShowState() {
    if (ToggleImage* image = ToglImage.Get()) image->SetState(GetToggleState());
}

bool DailyRewardNotificationToggle::GetToggleState() {
    const AppDataSO* app = SaveData::AppData();
    return app != nullptr && app->DailyRewNotifEnabled();
}

void DailyRewardNotificationToggle::SetToggleState(bool state) {
    // Without app data the write is dropped and the getter keeps answering off.
    if (AppDataSO* app = SaveData::AppData()) app->SetDailyRewNotifEnabled(state);
}

} // namespace quarnis
