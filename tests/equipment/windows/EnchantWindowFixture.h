/*
 * Builds on the run window fixture a world in which equipment windows can be opened, tapped and
 * checked. The constructor sets the token currencies and sound names and registers the claimer,
 * the window provider and a listener for item upgrades. A test then puts items into the inventory,
 * opens a window on one of them and reads the effects back from the open windows, the played
 * sounds, the claimer and the recorded events. The destructor takes the claimer and the listener
 * out again, so neither outlives the test.
 */
#pragma once
// The enchant, rarity-up and summary windows of the equipment fixtures over the equipment and currency
// services: both token currencies offered in that order, a claimer that records what it is given (or
// refuses everything), the catalogue's claim and summary windows, and the sounds they play.

#include "tests/equipment/screen/EquipmentScreenWorld.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "equipment/screen/EquipItemContext.h"

#include "services/records/EventItemUpgraded.h"

#include "view/game/WindowProvider.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/EventHandler.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class EnchantWindowFixture : public RunWindowFixtureOf<EquipmentScreenWorld> {
protected:
    EnchantWindowFixture() : RunWindowFixtureOf(std::string(QUARNIS_TEST_FIXTURES) + "/equipment") {
        inventory->tokenCurrencies = {tokenLow, tokenMid};
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->ButtonClick = "Click";
        sounds->Enhance = "Enhance";
        sounds->RarityUp = "RarityUp";
        RegisterService<IGlobalRewardClaimer>(&claimer);
        GlobalData::RegisterData<WindowProvider>(engine::Resources::Load<WindowProvider>("Settings/WindowProvider"));
        Game::EventAggregator()->Register<EventItemUpgraded>(onUpgraded);
    }
    ~EnchantWindowFixture() override {
        // The listener and the claimer belong to this object, so both are withdrawn in the
        // destructor body, before the members are destroyed. The aggregator is checked first
        // because it may already be gone.
        if (EventAggregator* events = Game::EventAggregator()) events->Unregister<EventItemUpgraded>(onUpgraded);
        UnregisterService<IGlobalRewardClaimer>(&claimer);
    }

    ItemPtr Owned(const ItemPtr& item) {
        inventory->AddItemToInventory(item);
        return item;
    }
    template <class T>
    T* OpenFor(const std::string& window, const ItemPtr& item) {
        return Open<T>(window, ObjectValue::Of(EquipItemContext(item)));
    }
    // The windows open now, in opening order.
    std::vector<BaseWindowController*> Opened() const {
        std::vector<BaseWindowController*> opened;
        // The service's list can hold records in other states, so the state decides. A window that
        // closed at once does not count as open.
        for (const auto& record : service->OpenedWindows())
            if (record->State() == WindowState::Opened) opened.push_back(record->WindowController());
        return opened;
    }
    template <class T>
    T* OpenedOf() const {
        // Takes the first open window of the type, or null when none is open.
        for (BaseWindowController* window : Opened())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
    static int Played(const std::string& sound) {
        int count = 0;
        for (const engine::SoundMiddleware::PlayedSound& played : engine::SoundMiddleware::PlayedSounds())
            if (played.group == sound) ++count;
        return count;
    }
    int Units(const std::shared_ptr<ABaseCurrencyDefinition>& currency) const {
        return EquipCurrencyDisplay::UnitsHeld(currency);
    }

    SoundModel* sounds = nullptr;
    RecordingClaimer claimer;
    std::vector<EventItemUpgraded> upgraded;
    // The handler is a member because Unregister needs the same one that Register got. Member
    // initialisers run before the constructor body, so it is ready when registered there.
    const EventHandler<EventItemUpgraded> onUpgraded =
        EventHandler<EventItemUpgraded>::FromLambda([this](EventItemUpgraded& event) { upgraded.push_back(event); });
};

} // namespace quarnis::test
