/*
 * Enabling takes a snapshot of the object positions, and Reset then chooses the first target.
 * OnUpdate moves towards it and picks a new target on arrival, using m_Index, which names the
 * point to take next.
 */
#include "visuals/components/PointsMove.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(PointsMove, "Lumetra.Framework.Visuals.PointsMove", "Lumetra", UpdateInEditorCore);

void PointsMove::OnEnable() {
    UpdateInEditorCore::OnEnable();
    FillPositions();
    Reset();
}

void PointsMove::FillPositions() {
    m_positions.clear();
    for (const engine::Ref<engine::SceneObject>& object : _Positions) {
        // References that no longer resolve are skipped, so _IndexStart counts the points found,
        // not the entries of _Positions.
        if (const engine::SceneObject* o = object.Get()) m_positions.push_back(o->GetTransform()->Position());
    }
}

void PointsMove::Reset() {
    const int count = static_cast<int>(m_positions.size());
    // With a start outside the list the previous target, index and finished flag stay as they
    // were.
    if (count == 0 || _IndexStart < 0 || _IndexStart >= count) return;
    m_Finished = false;
    m_Index = _IndexStart;
    m_TargetPoint = m_positions.front();
    if (_FistPositionSet && count >= 2 && _IndexStart + 1 < count) {
        m_Index = _IndexStart + 1;
        m_TargetPoint = m_positions[static_cast<std::size_t>(m_Index)];
        GetTransform()->SetPosition(m_positions[static_cast<std::size_t>(_IndexStart)]);
    }
}

void PointsMove::OnUpdate() {
    if ((m_Finished && !_Loop) || m_positions.empty()) return;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 at =
        engine::Vector3::MoveTowards(transform->Position(), m_TargetPoint, _Speed * GetDeltaTime());
    transform->SetPosition(at);
    if (engine::Vector3::Distance(at, m_TargetPoint) >= 1.0f) return;
    const engine::Vector3 old = m_TargetPoint;
    const int count = static_cast<int>(m_positions.size());
    // Checked before the list is read: with 3 points m_Index is 3 once the last one is the target,
    // so arriving there ends the run or wraps to 0.
    if (m_Index >= count) {
        if (!_Loop) {
            m_Finished = true;
            return;
        }
        m_Index = 0;
    }
    m_TargetPoint = m_positions[static_cast<std::size_t>(m_Index)];
    DIRECTION_CHANGE.Dispatch(this, m_TargetPoint - old);
    ++m_Index;
}

} // namespace quarnis::Lumetra::Framework::Visuals
