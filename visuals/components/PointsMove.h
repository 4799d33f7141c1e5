#pragma once
// Moves its object through a list of points at a speed (unscaled time), raising DIRECTION_CHANGE with
// the step to the next target at each point reached (closer than one unit); with _Loop it starts over
// after the last point, else it stops there. The points are the positions of _Positions when enabled,
// plus any added.

#include "visuals/core/UpdateInEditorCore.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Visuals {

class PointsMove : public UpdateInEditorCore {
public:
    bool _Loop = false;
    bool _FistPositionSet = false;
    float _Speed = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> _Positions;
    int _IndexStart = 0;
    base::signals::Signal<PointsMove*, engine::Vector3> DIRECTION_CHANGE;

    void FillPositions();
    void AddPosition(engine::Vector3 point) { m_positions.push_back(point); }
    void Refresh() { Reset(); }
    void Reset();
    bool Finished() const { return m_Finished; }
    engine::Vector3 TargetPoint() const { return m_TargetPoint; }

    template <class V>
    void Fields(V& v) {
        UpdateInEditorCore::Fields(v);
        v("_Loop", _Loop);
        v("_FistPositionSet", _FistPositionSet);
        v("_Speed", _Speed);
        v("_Positions", _Positions);
        v("_IndexStart", _IndexStart);
    }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::vector<engine::Vector3> m_positions;
    engine::Vector3 m_TargetPoint;
    int m_Index = 0;
    bool m_Finished = true;
};

} // namespace quarnis::Lumetra::Framework::Visuals
