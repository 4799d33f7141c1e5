#include "engine/render/LineRenderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

#include <stdexcept>
#include <string>

namespace engine {

ENGINE_REGISTER_TYPE(LineRenderer, "Engine.LineRenderer", "Engine", Renderer);

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw std::invalid_argument("A line cannot have " + std::to_string(count) + " positions");
    _positions.resize(static_cast<std::size_t>(count));
}

void LineRenderer::Check(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("Line position " + std::to_string(index) + " is outside 0.." +
                                std::to_string(PositionCount() - 1));
}

Vector3 LineRenderer::GetPosition(int index) const {
    Check(index);
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    Check(index);
    _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return _useWorldSpace ? p : GetTransform()->TransformPoint(p);
}

bool LineRenderer::BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const {
    if (_positions.empty()) return false;
    draw.kind = DrawKind::Line;
    draw.loop = _loop;
    const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    const std::size_t n = _positions.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        const Vector3 p = _useWorldSpace ? _positions[i] : toWorld.MultiplyPoint3x4(_positions[i]);
        points.push_back({p, Color::LerpUnclamped(_startColor, _endColor, t),
                          Mathf::LerpUnclamped(_startWidth, _endWidth, t) * _widthMultiplier});
    }
    return true;
}

Bounds LineRenderer::GetBounds() const {
    if (_positions.empty()) return Renderer::GetBounds();
    Bounds bounds(WorldPosition(0), Vector3::Zero());
    for (int i = 1; i < PositionCount(); ++i) bounds.Encapsulate(WorldPosition(i));
    return bounds;
}

} // namespace engine
