#pragma once
// How many pooled objects a ranged weapon asks for, per unit that carries it.

namespace quarnis {

struct ProjectilePoolSetup {
    int Projectiles = 10;
    int WallHitParticles = 5;
    int HitParticles = 5;

    template <class V>
    void Fields(V& v) {
        v("Projectiles", Projectiles);
        v("WallHitParticles", WallHitParticles);
        v("HitParticles", HitParticles);
    }
};

} // namespace quarnis
