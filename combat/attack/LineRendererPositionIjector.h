#pragma once
// Keeps a line running through a list of transforms: after the frame's regular updates it takes their
// world positions in list order.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <vector>

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace quarnis {

class LineRendererPositionIjector : public engine::ScriptBehaviour {
public:
    engine::LineRenderer* Line() const;

    // The object's own line, else one of its children's, when unset.
    engine::Ref<engine::LineRenderer> _lineRenderer;
    std::vector<engine::Ref<engine::Transform>> _transformsToFollow;

    template <class V>
    void Fields(V& v) {
        v("_lineRenderer", _lineRenderer);
        v("_transformsToFollow", _transformsToFollow);
    }

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace quarnis
