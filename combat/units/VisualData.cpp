/*
 * Builds one visual level's projectile configurations and keeps them in step with a changing list
 * of templates, and fills in an avatar look that is still missing from the unit. Templates are the
 * key that ties a configuration to its projectile, so GetConfigByProjectile decides what
 * UpdateProjectiles must add.
 */
#include "combat/units/VisualData.h"

#include "combat/units/Unit.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quarnis {

VisualData::VisualData(std::shared_ptr<engine::Material> material, std::shared_ptr<engine::Texture> texture,
                       std::span<const Template> projectileTemplates, int level)
    : LevelThreshold(level), AvatarMaterial(std::move(material)), AvatarTexture(std::move(texture)) {
    ProjectilesConfig.reserve(projectileTemplates.size());
    for (const Template& projectile : projectileTemplates)
        ProjectilesConfig.push_back(std::make_shared<ProjectileConfig>(projectile));
}

void VisualData::UpdateMatAndTex(const Unit& unit) {
    if (!AvatarMaterial) AvatarMaterial = unit.GetAvatarMaterial();
    if (!AvatarTexture) AvatarTexture = unit.GetAvatarTexture();
}

void VisualData::UpdateProjectiles(std::span<const Template> templates) {
    // Walking by index from the back keeps the positions still to be visited valid after an erase.
    for (auto i = ProjectilesConfig.size(); i-- > 0;) {
        const std::shared_ptr<ProjectileConfig>& config = ProjectilesConfig[i];
        // Null entries count as not kept, so they are dropped here too.
        const bool kept =
            config && std::find(templates.begin(), templates.end(), config->ProjectileTemplate) != templates.end();
        if (!kept) ProjectilesConfig.erase(ProjectilesConfig.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The lookup also sees entries appended in this loop, so a template listed twice gets one
    // configuration, unlike in the constructor.
    for (const Template& projectile : templates)
        if (!GetConfigByProjectile(projectile))
            ProjectilesConfig.push_back(std::make_shared<ProjectileConfig>(projectile));
}

std::shared_ptr<ProjectileConfig> VisualData::GetConfigByProjectile(const Template& projectileTemplate) const {
    for (const std::shared_ptr<ProjectileConfig>& config : ProjectilesConfig)
        if (config && config->ProjectileTemplate == projectileTemplate) return config;
    return nullptr;
}

} // namespace quarnis
