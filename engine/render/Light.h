#pragma once
// A light: its colour, intensity and shadow strength (0 to 1), kept as set. Nothing is lit by it yet;
// the values are there for the code that animates them.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Behaviour {
public:
    Light() = default;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }

    template <class V>
    void Fields(V& v) {
        v("color", _color);
        v("intensity", _intensity);
        v("shadowStrength", _shadowStrength);
    }

private:
    Color _color = Color::White();
    float _intensity = 1.0f;
    float _shadowStrength = 1.0f;
};

} // namespace engine
