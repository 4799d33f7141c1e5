/*
 * Keeps a growing list of marker objects and switches each one on or off by its index. Both error
 * checks come before the list is touched, so a rejected call leaves the markers as they were.
 */
#include "view/progress/ProgressBarSegmentsController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ProgressBarSegmentsController, "Vanto.UI.ProgressBarSegmentsController", "Vanto",
                     engine::ScriptBehaviour);

void ProgressBarSegmentsController::SetSegmentCount(int numSegments) {
    // Tested before the cast, which would turn -1 into a huge unsigned count.
    if (numSegments < 0) {
        throw std::out_of_range("[ProgressBarSegmentsController] numSegments must not be negative: " +
                                std::to_string(numSegments));
    }
    const auto wanted = static_cast<std::size_t>(numSegments);
    if (_segments.size() < wanted && !_segmentTemplate) {
        throw std::invalid_argument("[ProgressBarSegmentsController] " + GetSceneObject()->Name() +
                                    " has no _segmentTemplate to make segments from");
    }
    // With 3 markers and 5 wanted, two copies are made; a later request for 2 makes none and
    // deactivates the last three.
    while (_segments.size() < wanted) {
        _segments.emplace_back(engine::Instantiate(_segmentTemplate, GetTransform()));
    }
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        // A marker destroyed by someone else is skipped, not made again.
        if (engine::SceneObject* segment = _segments[i].Get()) segment->SetActive(i < wanted);
    }
}

} // namespace quarnis
