#pragma once
// The straight flyer: it moves speed × step along its own up axis every physics step, and one step at
// once when it is spawned, so that it leaves the muzzle in its first frame.

#include "combat/attack/AProjectile.h"

namespace quarnis {

class RegularProjectile : public AProjectile {
public:
    void SetDefaults() override;

    template <class V>
    void Fields(V& v) {
        AProjectile::Fields(v);
    }

protected:
    void FixedUpdate() override;

private:
    void Move(bool atOnce);
};

} // namespace quarnis
