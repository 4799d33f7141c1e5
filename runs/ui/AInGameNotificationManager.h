#pragma once
// Shows in-run pop-ups in a column under ParentTransform: at most MaxActiveNotifications at a time,
// each new one placed Spacing below the last, the rest waiting in order. A pop-up is destroyed when
// its animation ends; the stacker then slides the others up by Speed per sequencer update and the
// next waiting one comes in at the bottom. Pop-ups asked for before the manager's first frame wait
// for it, since only then is the sequencer taken.

#include "runs/ui/AInGameNotification.h"

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/notifications/INotificationColumn.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace quarnis {
class ISequencer;
class InGameNotificationStacker;
} // namespace quarnis

namespace quarnis::Entities::InGameNotifications {

class AInGameNotificationController;

class AInGameNotificationManager : public BaseParentViewBehaviour, public INotificationColumn {
public:
    using ControllerList = std::vector<engine::Ref<AInGameNotificationController>>;

    AInGameNotificationManager();
    ~AInGameNotificationManager() override;

    bool RegInGlobalManager = false;
    // Its root carries an AInGameNotificationController.
    engine::Ref<engine::SceneObject> NotificationTemplate;
    engine::Ref<engine::RectTransform> ParentTransform;
    int MaxActiveNotifications = 3;
    float Spacing = 10.0f;
    // UI units per stacking step.
    float Speed = 6.0f;
    // The stacking action, made on first need.
    std::shared_ptr<quarnis::InGameNotificationStacker> InGameNotificationStacker;

    // On screen, oldest first.
    const ControllerList& ActiveNotifications() const { return _activeNotifications; }

    float StackSpeed() const override { return Speed; }
    float StackSpacing() const override { return Spacing; }
    std::size_t StackedCount() const override { return _activeNotifications.size(); }
    const engine::Component* StackedItem(std::size_t index) const override;
    const std::deque<std::shared_ptr<AInGameNotification>>& WaitingNotifications() const { return _waitingList; }
    ISequencer* Sequencer() const { return _sequencer; }

    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
        v("RegInGlobalManager", RegInGlobalManager);
        v("NotificationTemplate", NotificationTemplate);
        v("ParentTransform", ParentTransform);
        v("MaxActiveNotifications", MaxActiveNotifications);
        v("Spacing", Spacing);
        v("Speed", Speed);
    }

protected:
    void Enqueue(std::shared_ptr<AInGameNotification> notification);
    // Empties the queue and destroys every pop-up on screen; none reports its end.
    void RemoveAll();
    void Start() override;
    void OnDestroy() override;

private:
    // Brings in at most one waiting notification.
    void ProcessWaitingList();
    AInGameNotificationController* CreatePopup();
    float NewPopupPosition() const;
    void RunStacker();
    void OnPopupComplete(AInGameNotificationController* controller);

    ControllerList _activeNotifications;
    std::deque<std::shared_ptr<AInGameNotification>> _waitingList;
    ISequencer* _sequencer = nullptr;
    bool _started = false;
};

} // namespace quarnis::Entities::InGameNotifications
