#pragma once
// Shows a number of segment markers on a bar. Markers are copies of one template made under this
// component's own object; they are made once, when more are first asked for, and afterwards only
// activated or deactivated, never destroyed.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
}

namespace quarnis {

class ProgressBarSegmentsController : public engine::ScriptBehaviour {
public:
    using SegmentList = std::vector<engine::Ref<engine::SceneObject>>;

    // Activates the first numSegments markers and deactivates the rest, copying the template while
    // there are too few. A negative count is an std::out_of_range error and changes nothing; without a
    // template, asking for more markers than there are is an std::invalid_argument error.
    void SetSegmentCount(int numSegments);

    const SegmentList& Segments() const { return _segments; }
    void SetSegmentTemplate(std::shared_ptr<engine::Template> segmentTemplate) {
        _segmentTemplate = std::move(segmentTemplate);
    }

    template <class V>
    void Fields(V& v) {
        v("_segments", _segments);
        v("_segmentTemplate", _segmentTemplate);
    }

private:
    SegmentList _segments;
    std::shared_ptr<engine::Template> _segmentTemplate;
};

} // namespace quarnis
