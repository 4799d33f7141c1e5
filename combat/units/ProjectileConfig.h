#pragma once
// The look of one projectile template: its particle systems and trails by object name, each with its
// colour.

#include "combat/units/ParticleSystemDictionary.h"
#include "combat/units/TrailRendererDictionary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <span>
#include <utility>

namespace quarnis {

class ProjectileConfig {
public:
    engine::Ref<engine::SceneObject> ProjectileTemplate;
    ParticleSystemDictionary ProjectileParticleSystems;
    TrailRendererDictionary ProjectileTrailRenderers;

    ProjectileConfig() = default;
    explicit ProjectileConfig(engine::Ref<engine::SceneObject> projectileTemplate)
        : ProjectileTemplate(std::move(projectileTemplate)) {}

    // Stores every particle system and trail renderer among `components` under its object's name; other
    // components are passed over. A second component under a name already stored is passed over with a
    // warning, so that one odd name does not stop the rest.
    void StoreSystems(std::span<engine::Component* const> components);

    template <class V>
    void Fields(V& v) {
        v("ProjectileTemplate", ProjectileTemplate);
        v("ProjectileParticleSystems", ProjectileParticleSystems);
        v("ProjectileTrailRenderers", ProjectileTrailRenderers);
    }
};

} // namespace quarnis
