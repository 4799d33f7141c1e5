#pragma once
// The timed-chest service as the run service sees it: a fresh classic run drops a chest into a free slot.
// The meta game's chest service implements it.

#include "core/services/IService.h"

#include <string>

namespace quarnis {

class ITimedChests : public IService {
public:
    // The offer id of the next chest to drop.
    virtual std::string GetChestIDByCondition() = 0;
    // Puts it into the free slot with the lowest position; false when none is free.
    virtual bool GiveChestToSlot(const std::string& offerID) = 0;
};

} // namespace quarnis
