#pragma once
// The cell of one run-loot resource inside an offer: its count in the item's text colour, its name in
// its rarity colour, a random item written out where a picture would be, a chest drawn larger.

#include "runs/loot/LootResourceDisplay.h"

#include <memory>

namespace quarnis::display {

class SpecialOfferItemDisplay : public LootResourceDisplay {
public:
    static constexpr float ChestImageScale = 1.5f;

    void SetContent(std::shared_ptr<LootResource> item) override;
};

} // namespace quarnis::display
