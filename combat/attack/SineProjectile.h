#pragma once
// The weaving shot: its centre line runs straight along its up axis at speed, and it swings across
// it by sin(game time × frequency) times an amplitude that grows every physics step up to
// maxMagnitude. It weaves on while its destruction waits for its effects.

#include "combat/attack/AProjectile.h"

#include "engine/math/Vector3.h"

namespace quarnis {

class SineProjectile : public AProjectile {
public:
    void SetDefaults() override;

    float Amplitude() const { return _tempMag; }
    engine::Vector3 CentreLine() const { return mPosition; }

    float frequency = 25.0f;
    float maxMagnitude = 0.7f;
    float magnitudeIncrement = 0.02f;

    template <class V>
    void Fields(V& v) {
        AProjectile::Fields(v);
        v("frequency", frequency);
        v("maxMagnitude", maxMagnitude);
        v("magnitudeIncrement", magnitudeIncrement);
    }

protected:
    void FixedUpdate() override;

private:
    float _tempMag = 0.0f;
    engine::Vector3 mPosition;
};

} // namespace quarnis
