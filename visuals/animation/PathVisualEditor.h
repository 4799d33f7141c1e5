#pragma once
// Editing aid: while the edit mode is on, shows a path as a line on a scene object and reads the
// line's points back as the path (flattened, closed loops ending on their start, repeated points
// removed). A path of more than 99 points is reported as too costly.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class PathVisualEditor {
public:
    static constexpr int kMaxCheapPoints = 99;

    std::vector<engine::Vector3> Path;
    engine::Ref<engine::LineRenderer> m_EditorLine;
    bool m_EditorModeLastValue = false;
    engine::Ref<engine::SceneObject> m_Object;

    // The path as edited on the line, or as given while there is no line.
    const std::vector<engine::Vector3>& Update(engine::SceneObject* object, bool editorMode,
                                               std::vector<engine::Vector3> path);

private:
    void ShowLine();
    void ReadLine();
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
