/*
 * Exchanges a path with a line renderer: a change of edit mode creates or destroys the line, and
 * each Update while the line exists replaces the given path with the line's points. The cleaned
 * points are also written back, so line and path agree after each call.
 */
#include "visuals/animation/PathVisualEditor.h"

#include "visuals/core/MathHelper.h"
#include "visuals/core/ObjectExtensions.h"

#include "engine/core/Log.h"

#include <cmath>
#include <string>
#include <utility>

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {
namespace {

bool SameInPlane(engine::Vector3 a, engine::Vector3 b) {
    return std::fabs(a.x - b.x) <= MathHelper::EPSILON && std::fabs(a.y - b.y) <= MathHelper::EPSILON;
}

} // namespace

const std::vector<engine::Vector3>& PathVisualEditor::Update(engine::SceneObject* object, bool editorMode,
                                                             std::vector<engine::Vector3> path) {
    m_Object = object;
    Path = std::move(path);
    // Acts on a change of mode only; otherwise the line would be reset to the given path at each
    // call and edits on it would be lost.
    if (editorMode != m_EditorModeLastValue) {
        m_EditorModeLastValue = editorMode;
        if (editorMode)
            ShowLine();
        else {
            ObjectExtensions::DestroySave(m_EditorLine);
            m_EditorLine = nullptr;
        }
    }
    if (!ObjectExtensions::IsNullOrDestroyed(m_EditorLine)) ReadLine();
    return Path;
}

void PathVisualEditor::ShowLine() {
    if (ObjectExtensions::IsNullOrDestroyed(m_Object)) return;
    engine::LineRenderer* line = m_Object->GetComponent<engine::LineRenderer>();
    if (line == nullptr) {
        line = m_Object->AddComponent<engine::LineRenderer>();
        line->SetSortingOrder(1000);
        line->SetPositionCount(0);
        line->SetStartWidth(5.0f);
        line->SetEndWidth(5.0f);
        line->SetUseWorldSpace(true);
    }
    line->SetPositions(Path);
    m_EditorLine = line;
}

void PathVisualEditor::ReadLine() {
    std::vector<engine::Vector3> points = m_EditorLine->GetPositions();
    for (engine::Vector3& p : points) p.z = 0.0f;
    // A looped line A, B, C becomes A, B, C, A. The next read appends A once more and the
    // duplicate pass below removes it, so the path does not grow from call to call. With the loop
    // switched off, the closing A is dropped again.
    if (!points.empty()) {
        if (m_EditorLine->Loop())
            points.push_back(points.front());
        else if (points.size() > 1 && SameInPlane(points.back(), points.front()))
            points.pop_back();
    }
    // Walks from the back so that an erase does not shift the points still to be compared. Lists
    // of zero or one point skip the loop.
    for (std::size_t i = points.size(); i-- > 1;) {
        if (points[i] == points[i - 1]) points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (static_cast<int>(points.size()) > kMaxCheapPoints)
        engine::Log::Error("Vykonovo narocne cesta ma: " + std::to_string(points.size()) + " bodov OPTIMALIZUJ CESTU");
    Path = points;
    m_EditorLine->SetPositions(std::move(points));
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
