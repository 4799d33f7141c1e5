#pragma once
// Lies over a drag step's subject and takes the real gesture in its place: the drag goes on to the
// subject, and the drop counts only over the step's target. The subject sees a drop on the target, or
// a drop back where the drag began.

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace quarnis {

class TutorialDragHelper : public engine::ScriptBehaviour,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    base::signals::Signal<> OnDragStart;
    base::signals::Signal<> OnDragSuccess;
    base::signals::Signal<> OnDragFailed;

    void AssignDragSubject(engine::SceneObject* dragSubject, engine::SceneObject* dragTarget);
    bool TryGetDragSubject(engine::SceneObject*& dragSubject) const;

    // Whether the pointer of the event is over the target or one of its descendants, as the raycaster
    // of the canvas above the target sees it (this helper's own blocker left out). False without one.
    virtual bool IsDragOverTarget(const engine::PointerEventData& eventData);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("_raycastBlocker", _raycastBlocker);
        v("_dragSubject", _dragSubject);
        v("_dragTarget", _dragTarget);
    }

private:
    engine::Ref<engine::Image> _raycastBlocker;
    engine::Ref<engine::SceneObject> _dragSubject;
    engine::Ref<engine::SceneObject> _dragTarget;
};

} // namespace quarnis
