/*
 * Direct calls and the three events all end in Enqueue, which queues a record and tries to bring
 * one in. ProcessWaitingList pairs the oldest waiting record with an item from TakeController,
 * places it, fills its view and starts its animation. When the item completes, OnItemComplete
 * parks it and calls ProcessWaitingList again, so each freed place admits the next record. Until
 * Initialize is called, items are started with a null sequencer and the stacker is not scheduled.
 */
#include "view/notifications/InGameNotificationManager.h"

#include "view/notifications/AInGameNotificationController.h"
#include "view/notifications/InGameInfoNotification.h"
#include "view/notifications/InGameNotification.h"
#include "view/notifications/InGameNotificationStacker.h"
#include "view/notifications/LocalizedInGameInfoNotification.h"
#include "view/notifications/LocalizedInGameNotification.h"
#include "view/notifications/UniversalInGameInfoNotification.h"
#include "view/sequencer/ISequencer.h"

#include "core/services/IEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(InGameNotificationManager, "Vanto.UI.InGameNotificationManager", "Vanto", BaseParentViewBehaviour,
                     IInGameNotificationManager);

// Room for the default limit of three; a higher MaxActiveNotifications only makes the vector grow.
InGameNotificationManager::InGameNotificationManager() { _activeNotifications.reserve(3); }

InGameNotificationManager::~InGameNotificationManager() = default;

void InGameNotificationManager::Awake() {
    BaseParentViewBehaviour::Awake();
    if (RegInGlobalManager) RegisterService<IInGameNotificationManager>(this);
}

void InGameNotificationManager::OnDestroy() {
    UnregisterService<IInGameNotificationManager>(this);
    _sequencer = nullptr;
    BaseParentViewBehaviour::OnDestroy();
}

void InGameNotificationManager::Initialize(ISequencer* sequencer) { _sequencer = sequencer; }

void InGameNotificationManager::ShowNotification(const std::shared_ptr<IInGameNotification>& notification) {
    if (auto record = std::dynamic_pointer_cast<AInGameNotification>(notification)) Enqueue(std::move(record));
}

void InGameNotificationManager::Enqueue(std::shared_ptr<AInGameNotification> notification) {
    _waitingList.push_back(std::move(notification));
    ProcessWaitingList();
}

void InGameNotificationManager::ProcessWaitingList() {
    // An item destroyed by someone else never completes; it must not hold its place for good.
    std::erase_if(_activeNotifications, [](const auto& item) { return item.Get() == nullptr; });
    // With a limit of 3 and three items on screen, a fourth record stays queued. The size is cast
    // to int so that a negative limit compares as signed and, like zero, admits nothing.
    if (static_cast<int>(_activeNotifications.size()) >= MaxActiveNotifications || _waitingList.empty()) return;
    // The record leaves the queue before an item is sought, so when TakeController returns null
    // only this record is lost and it does not block those behind it.
    const std::shared_ptr<AInGameNotification> notification = std::move(_waitingList.front());
    _waitingList.pop_front();
    AInGameNotificationController* controller = TakeController();
    if (controller == nullptr) return;

    // Added for each showing and removed again in OnItemComplete, so a reused item is not
    // subscribed twice.
    controller->OnComplete().AddListener(AInGameNotificationController::CompleteSignal::Callback::Bind(
        this, &InGameNotificationManager::OnItemComplete));
    // Placed before it joins the active list, because NewItemPosition measures from the last
    // active item, which would otherwise be this one.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(controller->GetTransform())) {
        rect->SetAnchoredPosition({0.0f, NewItemPosition()});
    }
    // Listed before the animation starts, since OnItemComplete ignores a controller it cannot find
    // in the list.
    _activeNotifications.emplace_back(controller);
    if (InGameNotificationView* view = controller->View()) notification->Apply(*view);
    controller->StartAnimation(_sequencer, DefaultSound);
    RunStacker();
}

// Pops parked items until a live one turns up, discarding those destroyed while parked, and copies
// the template only when none is left.
AInGameNotificationController* InGameNotificationManager::TakeController() {
    while (_inactiveNotifications && !_inactiveNotifications->empty()) {
        AInGameNotificationController* parked = _inactiveNotifications->back().Get();
        _inactiveNotifications->pop_back();
        if (parked != nullptr) return parked;
    }
    if (!NotificationTemplate) {
        engine::Log::Error("[InGameNotificationManager] " + GetSceneObject()->Name() +
                               ": no NotificationTemplate; the notification is dropped",
                           this);
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(NotificationTemplate, ParentTransform.Get());
    auto* controller = copy->GetComponent<AInGameNotificationController>();
    if (controller == nullptr) {
        engine::Log::Error("[InGameNotificationManager] NotificationTemplate " + NotificationTemplate->Name() +
                               " has no AInGameNotificationController on its root; the notification is dropped",
                           this);
        // Without a controller the copy cannot be tracked or parked, so it is not left under
        // ParentTransform.
        engine::Object::DestroyImmediate(copy);
    }
    return controller;
}

// Finds the anchored y just below the last active item: with that item at -50, a height of 40 and
// a Spacing of 10, the result is -100. An empty column gives 0, the top place. The last reference
// is used unchecked, which relies on ProcessWaitingList having dropped the dead ones first.
float InGameNotificationManager::NewItemPosition() const {
    if (_activeNotifications.empty()) return 0.0f;
    const auto* last = dynamic_cast<const engine::RectTransform*>(_activeNotifications.back()->GetTransform());
    if (last == nullptr) return 0.0f;
    return last->AnchoredPosition().y - last->GetRect().height - Spacing;
}

void InGameNotificationManager::OnItemComplete(AInGameNotificationController& controller) {
    controller.OnComplete().RemoveListener(AInGameNotificationController::CompleteSignal::Callback::Bind(
        this, &InGameNotificationManager::OnItemComplete));
    const auto found = std::find_if(_activeNotifications.begin(), _activeNotifications.end(),
                                    [&controller](const auto& item) { return item.Get() == &controller; });
    // An item parks once, however often it reports.
    if (found == _activeNotifications.end()) return;
    _activeNotifications.erase(found);
    if (!_inactiveNotifications) _inactiveNotifications = std::make_unique<ItemList>();
    // Parked before the queue is processed, so the item that has just finished is the first
    // candidate for the next record.
    _inactiveNotifications->emplace_back(&controller);
    ProcessWaitingList();
}

// A stacker that is still running is not reset, so a slide in progress carries on when another
// item joins. It keeps running while any item is listed, which is why OnItemComplete need not call
// this to close a gap.
void InGameNotificationManager::RunStacker() {
    if (!_stacker) {
        // Passed twice for two roles: the component whose lifetime the stacker watches, and the
        // column it reads.
        _stacker = std::make_shared<InGameNotificationStacker>(*this, *this);
    } else if (!_stacker->IsActive() || _stacker->IsCompleted()) {
        _stacker->Reset(0.0f, false, false);
    }
    if (_sequencer != nullptr) _sequencer->AddSingleImmediate(_stacker);
}

void InGameNotificationManager::RegisterListeners(IEventAggregator* aggregator) {
    if (aggregator == nullptr) return;
    aggregator->Register<CustomNotificationEvent>(CustomHandler(), HandlerPriority::Normal, false);
    aggregator->Register<CustomLocalizedNotificationEvent>(LocalizedHandler(), HandlerPriority::Normal, false);
    aggregator->Register<CustomUniversalNotificationEvent>(UniversalHandler(), HandlerPriority::Normal, false);
}

// Builds the same three handlers again from this object and its methods, so none has to be stored
// after registration.
void InGameNotificationManager::UnRegisterListeners(IEventAggregator* aggregator) {
    if (aggregator == nullptr) return;
    aggregator->Unregister<CustomNotificationEvent>(CustomHandler());
    aggregator->Unregister<CustomLocalizedNotificationEvent>(LocalizedHandler());
    aggregator->Unregister<CustomUniversalNotificationEvent>(UniversalHandler());
}

// An empty title selects the one-line layout, which has no use for the event's title colour;
// otherwise the info text becomes the description.
void InGameNotificationManager::OnCustomNotification(CustomNotificationEvent& evt) {
    if (evt.TitleText.empty()) {
        Enqueue(std::make_shared<InGameInfoNotification>(evt.InfoText, evt.Icon));
    } else {
        Enqueue(std::make_shared<InGameNotification>(evt.TitleText, evt.InfoText, evt.TitleColor, evt.Icon));
    }
}

// Makes the same choice by the title term. The event carries neither parameters nor a sound name,
// so the records get empty ones.
void InGameNotificationManager::OnCustomLocalizedNotification(CustomLocalizedNotificationEvent& evt) {
    if (evt.TitleTerm.empty()) {
        Enqueue(std::make_shared<LocalizedInGameInfoNotification>(evt.InfoTerm, evt.Icon,
                                                                  AInGameNotification::ParamList{}));
    } else {
        Enqueue(std::make_shared<LocalizedInGameNotification>(evt.TitleTerm, evt.InfoTerm, evt.TitleColor, evt.Icon,
                                                              std::string{}));
    }
}

// The event has no title to test, so the result is always an info line.
void InGameNotificationManager::OnCustomUniversalNotification(CustomUniversalNotificationEvent& evt) {
    Enqueue(std::make_shared<UniversalInGameInfoNotification>(evt.Translation, evt.Icon));
}

// The index must be below StackedCount(), as it is not checked here. An item destroyed while still
// listed gives null, which the stacker skips.
const engine::Component* InGameNotificationManager::StackedItem(std::size_t index) const {
    return _activeNotifications[index].Get();
}

} // namespace quarnis
