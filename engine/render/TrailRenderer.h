#pragma once
// A trail behind a moving object: while emitting, each frame after LateUpdate it adds its object's
// position once the object has moved at least the minimum vertex distance, and drops points older
// than its time (scaled time). Widths run from the newest point (start) to the oldest (end), and the
// colour gradient from 0 at the newest to 1 at the oldest. With autodestruct its object is destroyed
// once a trail that had points has none left.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <utility>
#include <vector>

namespace engine {

class RenderSystems;

class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;

    // How long a point lives, in seconds.
    float GetTime() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    const Gradient& ColorGradient() const { return _colorGradient; }
    void SetColorGradient(Gradient gradient) { _colorGradient = std::move(gradient); }
    // The gradient's ends. Setting one makes the gradient a blend of two keys from start to end.
    Color StartColor() const { return _colorGradient.Evaluate(0.0f); }
    void SetStartColor(Color color) { SetEnds(color, EndColor()); }
    Color EndColor() const { return _colorGradient.Evaluate(1.0f); }
    void SetEndColor(Color color) { SetEnds(StartColor(), color); }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    bool Autodestruct() const { return _autodestruct; }
    void SetAutodestruct(bool autodestruct) { _autodestruct = autodestruct; }

    // Removes every point.
    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    // Oldest first. Throws std::out_of_range outside 0..PositionCount() - 1.
    Vector3 GetPosition(int index) const;

    Bounds GetBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("time", _time);
        v("startWidth", _startWidth);
        v("endWidth", _endWidth);
        v.Property(
            "startColor", [this] { return StartColor(); }, [this](Color c) { SetStartColor(c); });
        v.Property(
            "endColor", [this] { return EndColor(); }, [this](Color c) { SetEndColor(c); });
        v("colorGradient", _colorGradient);
        v("minVertexDistance", _minVertexDistance);
        v("emitting", _emitting);
        v("autodestruct", _autodestruct);
    }

protected:
    bool BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const override;

private:
    friend class RenderSystems;

    struct Point {
        Vector3 position;
        double born;
    };
    static void AdvanceAll();
    void Advance(double now);
    void SetEnds(Color start, Color end);

    float _time = 5.0f;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Gradient _colorGradient;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    bool _autodestruct = false;
    bool _hadPoints = false;
    std::vector<Point> _points;
};

} // namespace engine
