#pragma once
// One visual level of a unit, authoring data: from which level on it applies, the avatar's material
// and texture, and the look of each projectile it fires.

#include "combat/units/ProjectileConfig.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <span>
#include <vector>

namespace quarnis {

class Unit;

class VisualData {
public:
    using Template = engine::Ref<engine::SceneObject>;

    int LevelThreshold = 0;
    std::shared_ptr<engine::Material> AvatarMaterial;
    std::shared_ptr<engine::Texture> AvatarTexture;
    // Shared, so that a configuration kept across UpdateProjectiles stays the same object.
    std::vector<std::shared_ptr<ProjectileConfig>> ProjectilesConfig;

    VisualData() = default;
    // One configuration per template, in the given order.
    VisualData(std::shared_ptr<engine::Material> material, std::shared_ptr<engine::Texture> texture,
               std::span<const Template> projectileTemplates, int level);

    // Removes, from the last to the first, each configuration whose template is not among `templates`,
    // then appends an empty one, in `templates` order, for each template that has none.
    void UpdateProjectiles(std::span<const Template> templates);
    // Fills a missing avatar material and a missing avatar texture with the unit's own.
    void UpdateMatAndTex(const Unit& unit);
    // The first configuration of that template, or null.
    std::shared_ptr<ProjectileConfig> GetConfigByProjectile(const Template& projectileTemplate) const;

    template <class V>
    void Fields(V& v) {
        v("LevelThreshold", LevelThreshold);
        v("AvatarMaterial", AvatarMaterial);
        v("AvatarTexture", AvatarTexture);
        v("ProjectilesConfig", ProjectilesConfig);
    }
};

} // namespace quarnis
