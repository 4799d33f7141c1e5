/*
 * Keeps a bounded column of pop-ups fed from a queue. Enqueue, Start and OnPopupComplete all lead
 * to ProcessWaitingList, which admits at most one notification per call: it copies the template,
 * places the copy under the last pop-up, applies the notification, starts its animation and sets
 * the stacker going. When a pop-up reports its end, its place is freed and the oldest waiting
 * notification gets its turn. Nothing is shown before Start has run and a sequencer has been
 * found, so until then notifications only gather in the queue.
 */
#include "runs/ui/AInGameNotificationManager.h"

#include "runs/ui/AInGameNotificationController.h"
#include "view/notifications/InGameNotificationStacker.h"

#include "view/sequencer/GlobalSequencer.h"
#include "view/sequencer/ISequencer.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <cstddef>

namespace quarnis::Entities::InGameNotifications {

ENGINE_REGISTER_TYPE(AInGameNotificationManager, "Quarnis.Entities.InGameNotifications.AInGameNotificationManager",
                     "Quarnis", BaseParentViewBehaviour);

namespace {

using Manager = AInGameNotificationManager;

// Adding and removing both build their callback here from the same object and method, which is how
// a removal matches the listener added earlier.
AInGameNotificationController::CompleteSignal::Callback
CompletionOf(Manager* manager, void (Manager::*method)(AInGameNotificationController*)) {
    return AInGameNotificationController::CompleteSignal::Callback::Bind(manager, method);
}

} // namespace

// Matches the default of MaxActiveNotifications; a larger setting merely lets the vector grow.
AInGameNotificationManager::AInGameNotificationManager() { _activeNotifications.reserve(3); }

AInGameNotificationManager::~AInGameNotificationManager() = default;

void AInGameNotificationManager::Start() {
    BaseParentViewBehaviour::Start();
    _started = true;
    _sequencer = Service<IGlobalSequencer>();
    // Everything asked for before now comes in together, as far as there is room.
    std::size_t waiting = 0;
    // Each pass takes at most one notification, so the loop runs until a pass leaves the queue as
    // long as it was: column full, queue empty or no sequencer. With five waiting and room for
    // three, the queue goes 5, 4, 3, 2, and the fourth pass ends the loop. A dropped notification
    // shortens the queue too, so the loop goes on past it.
    do {
        waiting = _waitingList.size();
        ProcessWaitingList();
    } while (_waitingList.size() < waiting);
}

void AInGameNotificationManager::OnDestroy() {
    _sequencer = nullptr;
    BaseParentViewBehaviour::OnDestroy();
}

// A null notification is ignored. The new one goes to the back, so the pass that follows may bring
// in an older one instead.
void AInGameNotificationManager::Enqueue(std::shared_ptr<AInGameNotification> notification) {
    if (!notification) return;
    _waitingList.push_back(std::move(notification));
    ProcessWaitingList();
}

void AInGameNotificationManager::ProcessWaitingList() {
    // A pop-up destroyed by someone else never completes; it must not hold its place for good.
    std::erase_if(_activeNotifications, [](const auto& popup) { return popup.Get() == nullptr; });
    // The size is cast to compare as signed: a maximum of zero or less lets nothing in.
    if (static_cast<int>(_activeNotifications.size()) >= MaxActiveNotifications || _waitingList.empty()) return;
    // Without a sequencer nothing could play: the notification waits (for the first frame, or for a
    // sequencer registered later).
    if (!_started) return;
    if (_sequencer == nullptr) _sequencer = Service<IGlobalSequencer>();
    if (_sequencer == nullptr) return;

    // The front entry leaves the queue even when no pop-up could be made. Otherwise a missing or
    // unusable template would keep the same notification at the head and block those behind it.
    AInGameNotificationController* controller = CreatePopup();
    const std::shared_ptr<AInGameNotification> notification = std::move(_waitingList.front());
    _waitingList.pop_front();
    if (controller == nullptr) return;

    // Subscribed before the animation starts, so that its end cannot be missed.
    controller->OnComplete().AddListener(CompletionOf(this, &Manager::OnPopupComplete));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(controller->GetTransform()))
        rect->SetAnchoredPosition({0.0f, NewPopupPosition()});
    // Added only after NewPopupPosition was asked, since that measures from the last entry, which
    // would otherwise be the new pop-up itself.
    _activeNotifications.emplace_back(controller);
    notification->Apply(*controller);
    controller->StartAnimation(_sequencer);
    RunStacker();
}

// Returns null, after logging an error, when the template is missing or its root lacks the
// controller; the caller then drops the notification.
AInGameNotificationController* AInGameNotificationManager::CreatePopup() {
    const engine::SceneObject* original = NotificationTemplate.Get();
    if (original == nullptr) {
        engine::Log::Error("[AInGameNotificationManager] " + GetSceneObject()->Name() +
                               ": no NotificationTemplate; the notification is dropped",
                           this);
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(original, ParentTransform.Get());
    copy->SetActive(true);
    auto* controller = copy->GetComponent<AInGameNotificationController>();
    if (controller == nullptr) {
        engine::Log::Error("[AInGameNotificationManager] NotificationTemplate " + original->Name() +
                               " has no AInGameNotificationController on its root; the notification is dropped",
                           this);
        // The useless copy is already parented in the column, so it is removed at once.
        engine::Object::DestroyImmediate(copy);
    }
    return controller;
}

// Y falls going down the column. With the last pop-up at y -50, 40 high, and a spacing of 10, the
// new one goes to -50 - 40 - 10 = -100. The last one's present position counts, even in the middle
// of a slide. Its reference is used unchecked, so destroyed pop-ups must have been erased before,
// as ProcessWaitingList does.
float AInGameNotificationManager::NewPopupPosition() const {
    if (_activeNotifications.empty()) return 0.0f;
    const auto* last = dynamic_cast<const engine::RectTransform*>(_activeNotifications.back()->GetTransform());
    if (last == nullptr) return 0.0f;
    return last->AnchoredPosition().y - last->GetRect().height - Spacing;
}

void AInGameNotificationManager::RunStacker() {
    if (!InGameNotificationStacker) {
        // The member hides the class of the same name here, hence the qualified type. One stacker
        // is made and then used again; it is reset only when inactive or completed, so a slide in
        // progress is not disturbed.
        InGameNotificationStacker = std::make_shared<quarnis::InGameNotificationStacker>(*this, *this);
    } else if (!InGameNotificationStacker->IsActive() || InGameNotificationStacker->IsCompleted()) {
        InGameNotificationStacker->Reset(0.0f, false, false);
    }
    // A stacker still running is in the sequencer already, which takes it once.
    if (_sequencer != nullptr) _sequencer->AddSingleImmediate(InGameNotificationStacker);
}

// A controller not found in the active list is only unsubscribed, not destroyed. Otherwise it
// leaves the list before ProcessWaitingList runs, so that its place counts as free.
void AInGameNotificationManager::OnPopupComplete(AInGameNotificationController* controller) {
    controller->OnComplete().RemoveListener(CompletionOf(this, &Manager::OnPopupComplete));
    const auto found = std::find_if(_activeNotifications.begin(), _activeNotifications.end(),
                                    [controller](const auto& popup) { return popup.Get() == controller; });
    if (found == _activeNotifications.end()) return;
    _activeNotifications.erase(found);
    engine::Object::Destroy(controller->GetSceneObject());
    ProcessWaitingList();
}

void AInGameNotificationManager::RemoveAll() {
    _waitingList.clear();
    for (const auto& held : _activeNotifications) {
        AInGameNotificationController* popup = held.Get();
        if (popup == nullptr) continue;
        // Unsubscribed before stopping: a completion raised by the stop would reach
        // OnPopupComplete, which erases from the list being walked here and would bring in another
        // pop-up.
        popup->OnComplete().RemoveListener(CompletionOf(this, &Manager::OnPopupComplete));
        popup->StopAnimation();
        engine::Object::Destroy(popup->GetSceneObject());
    }
    _activeNotifications.clear();
}

// The index must be below StackedCount, as it is not checked. The result is null for a pop-up that
// was destroyed but not yet erased.
const engine::Component* AInGameNotificationManager::StackedItem(std::size_t index) const {
    return _activeNotifications[index].Get();
}

} // namespace quarnis::Entities::InGameNotifications
