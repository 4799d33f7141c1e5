#pragma once
// The talent service: permanent upgrades bought with gold. Each purchase raises one talent by a level,
// chosen by a fixed order for the first purchases and then by a weighted draw favouring the talents
// that lag behind; the total of the levels is capped by the account level, the price follows price
// bands, the levels are saved in "talents" and applied to the stats at every full refresh. Found under
// its own type, as the ITalentService that conditions and the UI hub ask, and as the runs'
// ILeveledTalents.

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talents/TalentsLevelingDefinition.h"
#include "equipment/talents/TalentsPricingDefinition.h"

#include "runs/run/ILeveledTalents.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "economy/currencies/Wallet.h"
#include "economy/records/CurrencyAmountInt.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/conditions/ICondition.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "core/signals/SignalWithEOF.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarnis {

class TalentsSO;

class TalentManager : public ALoadableServiceManagerAs<TalentManager, ITalentService>, public ILeveledTalents {
public:
    using Talents = ILeveledTalents::Talents;

    std::shared_ptr<TalentsPricingDefinition> pricingDefinition;
    std::shared_ptr<TalentsLevelingDefinition> levelingDefinition;
    // When it holds, the talent system is open.
    std::shared_ptr<ICondition> systemUnlockCondition;
    // Every talent, in display and draw order.
    Talents allTalents;
    // The talent each of the first purchases raises, one entry per purchase.
    Talents fixedInitialTalentOrder;
    // The badge of the talent system: how many purchases the player could make now.
    std::shared_ptr<GlobalNotificationHolder> talentsNotification;

    // Dispatched once, when the saved levels are loaded.
    base::signals::Signal<> TalentsLoaded;

    bool SystemUnlocked() override { return _systemUnlocked; }
    // Sets the state, then asks the UI hub, when registered, to update its button locks.
    void SetSystemUnlocked(bool unlocked);

    const Talents& AllTalents() const { return allTalents; }
    // The sum of the talents' current levels.
    int TotalLevel() override;
    bool AnyUpgradableTalents();
    // The total is below what the account level allows.
    bool IsNextTalentLevelAllowed();
    bool CanUpgradeTalents() { return AnyUpgradableTalents() && IsNextTalentLevelAllowed(); }
    // The talents of the list that pass the filter, in list order.
    Talents GetTalents(const std::function<bool(TalentDefinition&)>& filter) const;
    // Those whose current level is at least minLevel.
    Talents GetTalentsWithMinLevel(int minLevel) override;

    // The gold price of the next purchase (for total level + 1).
    CurrencyAmountInt GetCurrentPrice();
    // The account level of the first cap row above the current one; 0 when none.
    int GetNextLevelAllowingUpgrade() const;
    // None when the draw finds every talent at its maximum.
    std::shared_ptr<TalentDefinition> GetTalentForUpgrade();
    // One level up (the caller checks CanUpgradeTalents and takes the price): reported, saved, the badge
    // recounted at the end of the frame and the stats refreshed.
    void UpgradeTalent(const std::shared_ptr<TalentDefinition>& talent);
    // Nothing when no talent can rise.
    void UpgradeTalents();

    void SaveAll();
    // Each talent takes its saved record (the very object); a negative saved level reads as 0 with a
    // warning. A full stat refresh is requested.
    void LoadAll();
    void ClearAllTalents();

    // The badge count, as the recount sets it (0 while locked).
    void RecountBadge();
    // The condition's answer, a recount when open, the hub's locks.
    void CheckUnlock();
    // Both run once at the end of the frame however often they are asked for.
    void RequestBadgeRecount() { _recountRequested.Dispatch(); }
    void RequestUnlockCheck() { _unlockCheckRequested.Dispatch(); }

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("pricingDefinition", pricingDefinition);
        v("levelingDefinition", levelingDefinition);
        v("systemUnlockCondition", systemUnlockCondition);
        v("allTalents", allTalents);
        v("fixedInitialTalentOrder", fixedInitialTalentOrder);
        v("talentsNotification", talentsNotification);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    void ReadRemoteCondition();
    void RefreshAllTalentAttributes();
    void OnCurrencyChanged(ACurrencyPocket* pocket, const ICurrencyChange& change);
    static void RequestStatRefresh();
    int AccountLevel() const;
    void StopListening();

    bool _systemUnlocked = false;
    bool _listening = false;
    Vanto::Core::Utils::SignalWithEOF _recountRequested;
    Vanto::Core::Utils::SignalWithEOF _unlockCheckRequested;
};

} // namespace quarnis
