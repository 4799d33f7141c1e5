#pragma once
// A polyline through its positions, in world space or in its object's space, with colours and
// widths running from its start to its end, optionally closed into a loop. Each frame it records its
// points in world space with the colour and width at each.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New positions are at the origin. Throws std::invalid_argument when negative.
    void SetPositionCount(int count);
    // Throws std::out_of_range outside 0..PositionCount() - 1.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& GetPositions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    // The position in world space.
    Vector3 WorldPosition(int index) const;
    Bounds GetBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("positions", _positions);
        v("startColor", _startColor);
        v("endColor", _endColor);
        v("startWidth", _startWidth);
        v("endWidth", _endWidth);
        v("widthMultiplier", _widthMultiplier);
        v("loop", _loop);
        v("useWorldSpace", _useWorldSpace);
    }

protected:
    bool BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const override;

private:
    void Check(int index) const;

    std::vector<Vector3> _positions{Vector3::Zero(), Vector3(0.0f, 0.0f, 1.0f)};
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    float _widthMultiplier = 1.0f;
    bool _loop = false;
    bool _useWorldSpace = true;
};

} // namespace engine
