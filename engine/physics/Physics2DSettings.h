#pragma once
// The physics settings asset: gravity (none by default: the rooms are seen from above), the solver's
// iteration counts, the two query settings and the
// layer collision matrix (row n: the layers that collide with layer n; empty: every pair collides).
// Physics2D::ApplySettings puts them into effect.

#include "engine/assets/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsFieldChecks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Physics2DSettings : public Asset {
public:
    Physics2DSettings() = default;

    Vector2 gravity{0.0f, 0.0f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    std::vector<std::int32_t> layerCollisionMatrix;

    template <class V>
    void Fields(V& v) {
        v("gravity", gravity);
        physics_fields::RequireFinite(v, "gravity", gravity);
        v("velocityIterations", velocityIterations);
        v("positionIterations", positionIterations);
        v("queriesHitTriggers", queriesHitTriggers);
        v("queriesStartInColliders", queriesStartInColliders);
        v("layerCollisionMatrix", layerCollisionMatrix);
        if constexpr (physics_fields::IsReader<V>) {
            if (velocityIterations < 1 || positionIterations < 1) {
                typename V::FieldScope scope(v, velocityIterations < 1 ? "velocityIterations" : "positionIterations");
                v.Fail("must be 1 or more");
            }
            if (!layerCollisionMatrix.empty() && layerCollisionMatrix.size() != 32) {
                typename V::FieldScope scope(v, "layerCollisionMatrix");
                v.Fail("must hold 32 rows, one per layer, or none");
            }
        }
    }
};

} // namespace engine
