#include "meta/records/TimedChestReward.h"

#include "base/runtime/TypeCatalogue.h"

namespace quarnis {

const std::string& TimedChestReward::OfferName() const {
    static const std::string none;
    return none;
}

bool TimedChestReward::GrantContent() {
    // The special-offer pack grants exactly as a chest should; a program without the offers has none.
    const base::runtime::TypeInfo* type = base::runtime::TypeCatalogue::FindByFullName(kGrantingPackType);
    const std::shared_ptr<ISpecialOfferRewardPack> pack =
        type != nullptr ? base::runtime::TypeCatalogue::CreateAs<ISpecialOfferRewardPack>(*type) : nullptr;
    if (!pack) return false;
    pack->SetRewardInstance(_rewardInstance);
    return pack->GrantContent();
}

} // namespace quarnis
