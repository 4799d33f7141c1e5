#pragma once
// A ranged weapon that fires bursts of three around the aim: one on it and one to each side at a
// spread angle drawn anew for every burst, each burst after a short random pause.

#include "combat/attack/RangedWeapon.h"

namespace quarnis {

class Shotgun : public RangedWeapon {
public:
    // The longest random pause before a burst.
    static constexpr float MaxBurstPause = 0.3f;

    using RangedWeapon::Attack;
    // Plays the sound and fires; the stored target stays as it was.
    void Attack(engine::Vector3 target) override;

    // The side shots turn by an angle in [minDispersion, dispersion / 2] degrees.
    float dispersion = 45.0f;
    int repeat = 1;
    float minDispersion = 10.0f;

    template <class V>
    void Fields(V& v) {
        RangedWeapon::Fields(v);
        v("dispersion", dispersion);
        v("repeat", repeat);
        v("minDispersion", minDispersion);
    }

private:
    engine::Routine Bursts(engine::Quaternion aim, engine::Vector3 direction);
};

} // namespace quarnis
