#pragma once
// The game's conditions over its services and its app save. Asked before its service exists (or
// before the saves are loaded), a game condition is false, whatever its rule.

#include "persistence/conditions/ABoolCondition.h"
#include "persistence/conditions/AComparingCondition.h"
#include "persistence/conditions/ConditionServices.h"
#include "persistence/conditions/ICondition.h"
#include "persistence/conditions/RemoteConditions.h"

#include "core/services/Services.h"

#include <string>
#include <vector>

namespace quarnis {

// A bool condition on one service: false without it, else the rule over GetValue(service).
template <class TService>
class AServiceBoolCondition : public ABoolCondition {
public:
    bool Evaluate() override { return Service<TService>() != nullptr && ABoolCondition::Evaluate(); }
    bool GetValue() override {
        TService* service = Service<TService>();
        return service != nullptr && GetValue(*service);
    }

protected:
    virtual bool GetValue(TService& service) = 0;
};

class AnyAvailableChapterPacksCondition : public AServiceBoolCondition<IChapterPacksService> {
protected:
    bool GetValue(IChapterPacksService& service) override { return service.HasAnyAvailableOffers(); }
};

class BattlePassSeasonAvailableCondition : public AServiceBoolCondition<IBattlePassService> {
protected:
    bool GetValue(IBattlePassService& service) override { return service.HasCurrentSeasonDefinition(); }
};

class BattlePassUnlockedCondition : public AServiceBoolCondition<IBattlePassService> {
protected:
    bool GetValue(IBattlePassService& service) override { return service.PassUnlocked(); }
};

class FreeDailyDealAvailabilityCondition : public AServiceBoolCondition<IDailyDealsService> {
protected:
    bool GetValue(IDailyDealsService& service) override { return service.IsAvailableFreeDeal(); }
};

class EventsUnlockedCondition : public AServiceBoolCondition<IGameEventsService> {
protected:
    bool GetValue(IGameEventsService& service) override { return service.SystemUnlocked(); }
};

class TalentsUnlockedCondition : public AServiceBoolCondition<ITalentService> {
protected:
    bool GetValue(ITalentService& service) override { return service.SystemUnlocked(); }
};

// On the app save: false before it is loaded.
class BackendIdGeneratedCondition : public ABoolCondition {
public:
    bool Evaluate() override;
    bool GetValue() override;
};

class RegistrationCompleted : public ABoolCondition {
public:
    bool Evaluate() override;
    bool GetValue() override;
};

class ItemsOwnedCountCondition : public AIntCondition {
public:
    bool TryGetValue(int& value) override;
};

class TalentTotalLevelCondition : public AIntCondition {
public:
    bool TryGetValue(int& value) override;
};

// The remote date compared with the last time a chapter-pack offer was bought: the minimum date for an
// offer never bought, the maximum date for one the service does not know.
class OfferBoughtDateTimeRemoteCondition : public ARemoteConfigDateTimeCondition {
public:
    std::string offerID;

    bool Evaluate() override;
    UDateTime ActivationValue() override;

    template <class V>
    void Fields(V& v) {
        ARemoteConfigDateTimeCondition::Fields(v);
        v("offerID", offerID);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

struct SlotEquipRequirement {
    ItemSlotType slot = ItemSlotType::Undefined;
    bool equipped = false;

    SlotEquipRequirement() = default;
    explicit SlotEquipRequirement(ItemSlotType slotType) : slot(slotType) {}
    SlotEquipRequirement(ItemSlotType slotType, bool isEquipped) : slot(slotType), equipped(isEquipped) {}

    // Equal by slot.
    friend bool operator==(const SlotEquipRequirement& a, const SlotEquipRequirement& b) { return a.slot == b.slot; }
    int GetHashCode() const { return static_cast<int>(slot); }

    template <class V>
    void Fields(V& v) {
        v("slot", slot);
        v("equipped", equipped);
    }
};

// Every requirement holds (an empty list is true); its data comes from designer assets alone.
class EquippedInSlotsCondition : public ICondition {
public:
    std::vector<SlotEquipRequirement> requirements;

    bool Evaluate() override;

    template <class V>
    void Fields(V& v) {
        v("requirements", requirements);
    }
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
