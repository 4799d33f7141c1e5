#pragma once
// An outline effect on the graphic of its object: the graphic drawn again behind itself in the effect
// colour, shifted by the distance (UI units) each way. Recorded with the graphic while enabled.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Outline : public Behaviour {
public:
    Outline() { AddCoreType(CoreType::Outline); }

    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(Color color) { _effectColor = color; }
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance) { _effectDistance = distance; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("effectColor", _effectColor);
        v("effectDistance", _effectDistance);
    }

private:
    Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _effectDistance{1.0f, -1.0f};
};

} // namespace engine
