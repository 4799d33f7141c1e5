/*
 * Relays a drag gesture to a subject object and judges the drop by a raycast against a target.
 * Begin and move events pass straight through, while the end event is first rewritten to show
 * either the target or the starting point. Subject and target come from AssignDragSubject and are
 * looked up again for each event. The signals tell listeners how the gesture went.
 */
#include "view/tutorials/TutorialDragHelper.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <utility>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialDragHelper, "Vanto.Tutorials.TutorialDragHelper", "Vanto", engine::ScriptBehaviour);

void TutorialDragHelper::AssignDragSubject(engine::SceneObject* dragSubject, engine::SceneObject* dragTarget) {
    _dragSubject = dragSubject;
    _dragTarget = dragTarget;
}

bool TutorialDragHelper::TryGetDragSubject(engine::SceneObject*& dragSubject) const {
    dragSubject = _dragSubject.Get();
    return dragSubject != nullptr;
}

void TutorialDragHelper::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(_dragSubject.Get(), eventData,
                                                              &engine::ExecuteEvents::BeginDrag);
    // Sent after the subject has handled the event, so listeners find its drag already begun.
    OnDragStart.Dispatch();
}

void TutorialDragHelper::OnDrag(engine::PointerEventData& eventData) {
    engine::ExecuteEvents::Execute<engine::IDragHandler>(_dragSubject.Get(), eventData, &engine::ExecuteEvents::Drag);
}

void TutorialDragHelper::OnEndDrag(engine::PointerEventData& eventData) {
    // Has to be decided first, because a failed drop overwrites the pointer position that the
    // raycast uses.
    const bool over = IsDragOverTarget(eventData);
    // The real hover list is set aside so that the subject sees just the target, or nothing after
    // a failed drop. It goes back into the event once the subject is done.
    std::vector<engine::Ref<engine::SceneObject>> hovered = std::move(eventData.Hovered());
    eventData.Hovered() = {};
    if (over) {
        eventData.Hovered().emplace_back(_dragTarget.Get());
        OnDragSuccess.Dispatch();
    } else {
        eventData.SetPosition(eventData.PressPosition());
        OnDragFailed.Dispatch();
    }
    // The result signal has already gone out and the subject is read only here, so a listener that
    // assigns another subject also changes who receives the end of this drag.
    engine::ExecuteEvents::Execute<engine::IEndDragHandler>(_dragSubject.Get(), eventData,
                                                            &engine::ExecuteEvents::EndDrag);
    eventData.Hovered() = std::move(hovered);
}

bool TutorialDragHelper::IsDragOverTarget(const engine::PointerEventData& eventData) {
    engine::SceneObject* target = _dragTarget.Get();
    if (target == nullptr) return false;
    engine::Canvas* canvas = engine::Canvas::NearestOf(target);
    engine::GraphicRaycaster* raycaster =
        canvas == nullptr ? nullptr : canvas->GetSceneObject()->GetComponent<engine::GraphicRaycaster>();
    if (raycaster == nullptr) return false;
    engine::Image* blocker = _raycastBlocker.Get();
    // Switched off for this one query, because the blocker lies over the subject and would
    // otherwise be hit itself.
    if (blocker != nullptr) blocker->SetRaycastTarget(false);
    std::vector<engine::RaycastResult> results;
    raycaster->Raycast(eventData, results);
    if (blocker != nullptr) blocker->SetRaycastTarget(true);
    const engine::Transform* targetTransform = target->GetTransform();
    for (const engine::RaycastResult& hit : results) {
        const engine::SceneObject* object = hit.object.Get();
        // One matching hit at any depth is enough, so a graphic drawn over the target does not
        // spoil the drop.
        if (object != nullptr && object->GetTransform()->IsChildOf(targetTransform)) return true;
    }
    return false;
}

} // namespace quarnis
