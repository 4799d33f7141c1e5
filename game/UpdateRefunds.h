#pragma once
// The start-up hooks that mend what earlier versions broke, and the first weapon of a new player; run
// by the game's loader after the last load section. Each finds the services it needs and does nothing
// without them.

#include "menus/windows/NoticeContext.h"

namespace quarnis {

class MultiRewardInstance;

class UpdateRefunds {
public:
    // The player profile's MigrationCheck: 0 or more gives the world refund, a 500 Diamond notice and
    // the battle-pass purchase records; -1 only the records; the check then stays at -2.
    static void BrokenRefundRepair();
    // One common weapon for a player with at most one run started and no item.
    static void FirstWeapon();
    // For a player of 1.3.9 who starts a later version the first time: an amulet, boots and an item per
    // free main slot at the averaged rarity, level and grade, plus Diamonds. Items are equipped only when
    // the claim gave them. Any exception ends it silently.
    static void NecklaceAndAmuletRefund();

    // The cumulative rows of the world refund for that world index (random items of a rarity, each with
    // its type's upgrade material).
    static void AddWorldRefund(MultiRewardInstance& reward, int worldIndex);

private:
    static void DoNecklaceAndAmuletRefund();
    // A once-only popup task (priority -1) on the play view's queue that opens the notice window.
    static void QueueNotice(NoticeContext context);
};

} // namespace quarnis
