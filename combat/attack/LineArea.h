#pragma once
// A damaging line: a capsule trigger laid from one point to another, with the lines that draw it.
// Whatever enters the capsule goes out on TriggerEnter2D unfiltered; its listeners decide.

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactHandler2D.h"

#include <vector>

namespace engine {
class CapsuleCollider2D;
class Collider2D;
class LineRenderer;
} // namespace engine

namespace quarnis {

class LineArea : public engine::ScriptBehaviour, public engine::IContactHandler2D {
public:
    // A vertical capsule of (width, length) at the midpoint, its up axis toward the end; every
    // controlled line gets the two points.
    void SetLine(engine::Vector3 startPoint, engine::Vector3 endPoint, float width);
    void SetAreaEnabled(bool enabled);
    engine::CapsuleCollider2D* Capsule() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnter2D.Dispatch(other); }

    base::signals::Signal<engine::Collider2D*> TriggerEnter2D;
    std::vector<engine::Ref<engine::LineRenderer>> ControledLineRenderers;

    template <class V>
    void Fields(V& v) {
        v("ControledLineRenderers", ControledLineRenderers);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::CapsuleCollider2D> _capsuleCollider;
};

} // namespace quarnis
