#pragma once
// The save object of the "battlepass" storage; so far the bought seasons, the rest comes with the
// battle pass.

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
    void JsonMembers(V& v) {
        v("_purchasedSeasons", _purchasedSeasons);
    }

private:
    std::vector<std::string> _purchasedSeasons;
};

} // namespace quarnis
