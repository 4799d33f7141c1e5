#pragma once
// The services of the meta game and the equipment that the game's conditions and the UI hub ask, as
// they see them; each is found in the service registry under its own type, and the service of the later
// subsystem registers itself under it.

#include "persistence/conditions/ItemSlotType.h"

#include "base/runtime/DateTime.h"

#include <string>

namespace quarnis {

class IChapterPacksService {
public:
    virtual ~IChapterPacksService() = default;
    virtual bool HasAnyAvailableOffers() = 0;
    // False when the service does not know the offer.
    virtual bool HasOffer(const std::string& offerId) = 0;
    // The last time the known offer was bought; false when it never was.
    virtual bool TryGetLastBoughtTimeStamp(const std::string& offerId, base::runtime::DateTime& date) = 0;
};

class IBattlePassService {
public:
    virtual ~IBattlePassService() = default;
    virtual bool HasCurrentSeasonDefinition() = 0;
    virtual bool PassUnlocked() = 0;
};

// The events system: the UI hub locks the Events button while it is not unlocked.
class IGameEventsService {
public:
    virtual ~IGameEventsService() = default;
    virtual bool SystemUnlocked() = 0;
};

class IDailyDealsService {
public:
    virtual ~IDailyDealsService() = default;
    virtual bool IsAvailableFreeDeal() = 0;
};

class ITalentService {
public:
    virtual ~ITalentService() = default;
    virtual bool SystemUnlocked() = 0;
    virtual int TotalLevel() = 0;
};

class IInventoryService {
public:
    virtual ~IInventoryService() = default;
    // Every owned item, equipped ones included.
    virtual int OwnedItemCount() = 0;
    virtual bool HasEquippedInSlot(ItemSlotType slot) = 0;
};

} // namespace quarnis
