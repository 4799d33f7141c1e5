#pragma once
// The numbers of an enemy or trap kind: health and touch damage before the room's multipliers, the
// damage of each weapon, the drops thrown at its death, its sounds, display name, analytics id and its
// weight for the room generator.

#include "combat/records/SoundData.h"
#include "combat/units/WeaponSetup.h"
#include "services/records/AnalyticsID.h"

#include "engine/assets/Asset.h"
#include "platform/localisation/LocalizedString.h"

#include <string_view>
#include <vector>

namespace quarnis {

class UnitData : public engine::Asset {
public:
    // The damage of the weapon whose object is named `id`: the first entry whose name matches without
    // regard to letter case, else defaultWeaponDamage (also for an empty or blank name).
    float GetWeaponDamage(std::string_view id) const;

    const quarnis::AnalyticsID& AnalyticsID() const { return analyticsID; }
    const platform::localisation::LocalizedString& NameLocalized() const { return nameLocalized; }
    float Health() const { return health; }
    float TouchDamage() const { return touchDamage; }
    const std::vector<WeaponSetup>& WeaponSetups() const { return weaponsSetup; }
    bool UseDamageAsPlayersPercentage() const { return useDamageAsPlayersPercentage; }
    int VisualGoldDrops() const { return visualGoldDrops; }
    int VisualExpDrops() const { return visualExpDrops; }
    const std::vector<SoundData>& SoundConfig() const { return soundConfig; }

    quarnis::AnalyticsID analyticsID;
    platform::localisation::LocalizedString nameLocalized;
    float health = 0.0f;
    float touchDamage = 0.0f;
    float defaultWeaponDamage = 0.0f;
    std::vector<WeaponSetup> weaponsSetup;
    bool useDamageAsPlayersPercentage = false;
    int visualGoldDrops = 3;
    int visualExpDrops = 2;
    std::vector<SoundData> soundConfig;
    // Read and raised by the room generator.
    int Priority = 1;

    template <class V>
    void Fields(V& v) {
        v("analyticsID", analyticsID);
        v("nameLocalized", nameLocalized);
        v("health", health);
        v("touchDamage", touchDamage);
        v("defaultWeaponDamage", defaultWeaponDamage);
        v("weaponsSetup", weaponsSetup);
        v("useDamageAsPlayersPercentage", useDamageAsPlayersPercentage);
        v("visualGoldDrops", visualGoldDrops);
        v("visualExpDrops", visualExpDrops);
        v("soundConfig", soundConfig);
        v("Priority", Priority);
    }
};

} // namespace quarnis
