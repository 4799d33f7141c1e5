#pragma once
// The game's pools service: its scene object carries the run's spawn pools, named here.

#include "core/services/AService.h"

#include <string>

namespace quarnis {

class Pools : public AService<Pools> {
public:
    static inline const std::string PlayerProjectilesPoolID = "PlayerProjectiles";
    static inline const std::string EnemyProjectilesPoolID = "EnemyProjectiles";
    static inline const std::string PlayerHitsPoolID = "PlayerHits";
    static inline const std::string EnemyHitsPoolID = "EnemyHits";
    static inline const std::string LootItemsPoolID = "LootItems";
    static inline const std::string HintMessagesPoolID = "HintMessages";
    static inline const std::string InGameMessagesPoolID = "InGameMessages";
    static inline const std::string SummaryEffectsPoolID = "SummaryEffects";

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
