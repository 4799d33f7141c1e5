#pragma once
// Shows toast notifications in a column under ParentTransform: at most MaxActiveNotifications at a
// time, stacked downward from y 0 with Spacing between them, further ones waiting in a queue. Each item
// plays its own animation on the sequencer given by Initialize; when one completes it is parked for
// reuse, the items below slide up to close the gap (the stacker) and the next waiting one comes in.
// Notifications come as ShowNotification calls or as the three notification events.

#include "view/notifications/AInGameNotification.h"
#include "view/notifications/CustomLocalizedNotificationEvent.h"
#include "view/notifications/CustomNotificationEvent.h"
#include "view/notifications/CustomUniversalNotificationEvent.h"
#include "view/notifications/IInGameNotificationManager.h"
#include "view/notifications/INotificationColumn.h"

#include "view/behaviours/BaseParentViewBehaviour.h"

#include "core/services/EventHandler.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace quarnis {

class AInGameNotificationController;
class IEventAggregator;
class InGameNotificationStacker;
class ISequencer;

class InGameNotificationManager : public BaseParentViewBehaviour,
                                  public IInGameNotificationManager,
                                  public INotificationColumn {
public:
    using ItemList = std::vector<engine::Ref<AInGameNotificationController>>;

    InGameNotificationManager();
    ~InGameNotificationManager() override;

    bool RegInGlobalManager = false;
    std::shared_ptr<engine::Template> NotificationTemplate;
    engine::Ref<engine::RectTransform> ParentTransform;
    int MaxActiveNotifications = 3;
    float Spacing = 10.0f;
    // UI units per frame while closing gaps.
    float Speed = 6.0f;
    std::string DefaultSound;

    void Initialize(ISequencer* sequencer) override;
    ISequencer* Sequencer() const { return _sequencer; }

    void ShowNotification(const std::shared_ptr<IInGameNotification>& notification) override;

    // Nothing for a null aggregator.
    void RegisterListeners(IEventAggregator* aggregator);
    void UnRegisterListeners(IEventAggregator* aggregator);

    // Starts the stacker, or re-arms it when it has finished, and adds it to the sequencer.
    void RunStacker();

    // On screen, top first.
    const ItemList& ActiveNotifications() const { return _activeNotifications; }

    float StackSpeed() const override { return Speed; }
    float StackSpacing() const override { return Spacing; }
    std::size_t StackedCount() const override { return _activeNotifications.size(); }
    const engine::Component* StackedItem(std::size_t index) const override;
    std::size_t WaitingCount() const { return _waitingList.size(); }
    std::size_t InactiveCount() const { return _inactiveNotifications ? _inactiveNotifications->size() : 0; }

    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
        v("RegInGlobalManager", RegInGlobalManager);
        v("NotificationTemplate", NotificationTemplate);
        v("ParentTransform", ParentTransform);
        v("MaxActiveNotifications", MaxActiveNotifications);
        v("Spacing", Spacing);
        v("Speed", Speed);
        v("DefaultSound", DefaultSound);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Enqueue(std::shared_ptr<AInGameNotification> notification);
    // Brings in at most one waiting notification.
    void ProcessWaitingList();
    // A parked item, or a new copy of the template; null (the error logged) when the template gives none.
    AInGameNotificationController* TakeController();
    float NewItemPosition() const;
    void OnItemComplete(AInGameNotificationController& controller);

    void OnCustomNotification(CustomNotificationEvent& evt);
    void OnCustomLocalizedNotification(CustomLocalizedNotificationEvent& evt);
    void OnCustomUniversalNotification(CustomUniversalNotificationEvent& evt);

    EventHandler<CustomNotificationEvent> CustomHandler() {
        return EventHandler<CustomNotificationEvent>::Bind(this, &InGameNotificationManager::OnCustomNotification);
    }
    EventHandler<CustomLocalizedNotificationEvent> LocalizedHandler() {
        return EventHandler<CustomLocalizedNotificationEvent>::Bind(
            this, &InGameNotificationManager::OnCustomLocalizedNotification);
    }
    EventHandler<CustomUniversalNotificationEvent> UniversalHandler() {
        return EventHandler<CustomUniversalNotificationEvent>::Bind(
            this, &InGameNotificationManager::OnCustomUniversalNotification);
    }

    ItemList _activeNotifications;
    std::unique_ptr<ItemList> _inactiveNotifications; // a stack: the last parked is reused first
    std::deque<std::shared_ptr<AInGameNotification>> _waitingList;
    std::shared_ptr<InGameNotificationStacker> _stacker;
    ISequencer* _sequencer = nullptr;
};

} // namespace quarnis
