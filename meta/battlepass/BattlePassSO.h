#pragma once
// The save object of the "battlepass" storage; its saved members come with the battle pass.

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <string>
#include <vector>

namespace quarnis {

class BattlePassSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}
    // The ids of the bought battle-pass seasons.
    const std::vector<std::string>& PurchasedSeasons() const { return _purchasedSeasons; }

    template <class V>
    void JsonMembers(V&) {}

private:
    std::vector<std::string> _purchasedSeasons;
};

} // namespace quarnis
