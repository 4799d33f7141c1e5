/*
 * Builds the menu world in its constructor and gives tests short helpers that read outcomes back
 * as plain values. By the time a derived fixture's constructor body runs, the currency manager has
 * its definitions, the chest and hub services are registered and the window entries are set.
 * Amounts change through the real currency manager, while the chests and the currency bar are
 * recorders whose lists a test compares afterwards. The destructor withdraws the two services
 * registered here.
 */
#pragma once
// The play screen's world: a run service on normal worlds, the UI hub with a room-loading overlay and
// a recording currency bar, a currency service holding energy, gems and the energy adverts left, the
// window catalogue's Energy, StageRewards, NewChapter, ChangeName and Shop entries, and a sound model.

#include "runs/run/ITimedChests.h"
#include "runs/ui/LoadingOverlay.h"
#include "tests/runs/run/RunServiceFixture.h"

#include "view/hub/ACurrencyOverlay.h"
#include "view/hub/WindowExtensions.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Answers with one fixed chest ID and accepts any offer, so a started run has a chest to hand over
// and a test can compare the recorded IDs with it.
class RecordingChests : public ITimedChests {
public:
    std::string GetChestIDByCondition() override { return "Novice"; }
    bool GiveChestToSlot(const std::string& offerID) override {
        given.push_back(offerID);
        return true;
    }
    std::vector<std::string> given;
};

// Remembers every list of currencies it was handed (an empty entry for none).
class RecordingCurrencyBar : public ACurrencyOverlay {
public:
    void SetWindowCurrencies(const Currencies* currencies) override {
        // Null becomes an empty entry, which looks the same as a list handed over empty. The
        // counter below tells the two apart, as it goes up for null alone.
        set.push_back(currencies ? *currencies : Currencies{});
        cleared += currencies == nullptr ? 1 : 0;
    }
    void WillRequireCurrencies(const Currencies*) override {}
    void IndicateNotEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>&) override {}
    std::vector<Currencies> set;
    int cleared = 0;
};

class PlayScreenFixture : public RunServiceFixture {
protected:
    PlayScreenFixture() {
        // Records refer to a currency by this ID: the remote pricing cases write EnergyRegen as
        // their UID and expect this very object back.
        energy->SetUniqueID("EnergyRegen");
        gems->SetUniqueID("Diamond");
        adsLeft->SetUniqueID("AdEnergyLimit");
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {energy, gems, adsLeft};
        // Started once the definitions are assigned, so that loading finds all three. Amount needs
        // a pocket for the currency it is asked about.
        currencies->StartRoutine(currencies->LoadingRoutine());
        RegisterService<ITimedChests>(&chests);
        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        RegisterService<WindowExtensions>(hub);
        engine::SceneObject* overlayObject = engine::SceneObject::Create("Overlay");
        overlayImage = overlayObject->AddComponent<engine::Image>();
        overlay = overlayObject->AddComponent<LoadingOverlay>();
        overlay->background = overlayImage;
        hub->levelLoadingOverlay = overlay;
        bar = engine::SceneObject::Create("Bar")->AddComponent<RecordingCurrencyBar>();
        hub->currencyOverlay = bar;
        // Each pair deduces to a const char* and a shared pointer, so names of different lengths
        // still share one type and fit in one list.
        for (const auto& [entry, definition] :
             {std::pair{"Energy", energyWindow}, std::pair{"StageRewards", stageRewardsWindow},
              std::pair{"NewChapter", newChapterWindow}, std::pair{"ChangeName", changeNameWindow},
              std::pair{"Shop", shopWindow}}) {
            const std::string name = entry; // the setter holds a reference
            WindowSetter setter{name, definition};
            provider->Fields(setter);
        }
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->ButtonClick = "Click";
        sounds->ButtonPlayClick = "PlayClick";
    }
    // The chest service was registered by the address of a member. This body runs before members
    // are destroyed, so the registration ends while that address is still good.
    ~PlayScreenFixture() override {
        UnregisterService<WindowExtensions>(hub);
        UnregisterService<ITimedChests>(&chests);
    }

    int Amount(const std::shared_ptr<CurrencyDefinitionInt>& currency) const {
        return currencies->GetGlobalWallet()->GetCurrencyPocket<int>(currency)->Value();
    }
    // Reaches the target by its difference from the present amount: from 9 to 5 it spends 4, from
    // 0 to 5 it adds 5, and an equal amount makes no call at all.
    void SetAmount(const std::shared_ptr<CurrencyDefinitionInt>& currency, int amount) {
        const int now = Amount(currency);
        if (amount > now) currencies->AddCurrency<int>(currency, amount - now, DirtyFlag::NoChange);
        if (amount < now) currencies->SpendCurrency<int>(currency, now - amount, DirtyFlag::NoChange);
    }
    int Energy() const { return Amount(energy); }
    void SetEnergy(int amount) { SetAmount(energy, amount); }
    static std::vector<std::string> Sounds() {
        std::vector<std::string> groups;
        for (const auto& sound : engine::SoundMiddleware::PlayedSounds()) groups.push_back(sound.group);
        return groups;
    }
    // Keeps the order of opening and any repeats. The pointers are borrowed, meant for comparing
    // with a definition's get() and not for keeping.
    std::vector<const WindowDefinition*> OpenedWindows() const {
        std::vector<const WindowDefinition*> definitions;
        for (const auto& window : windows.opened) definitions.push_back(window.definition.get());
        return definitions;
    }

    std::shared_ptr<CurrencyDefinitionInt> energy = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> adsLeft = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    // Separate instances let a test tell which window was opened by address alone.
    std::shared_ptr<WindowDefinition> energyWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> stageRewardsWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> newChapterWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> changeNameWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> shopWindow = engine::Asset::CreateInstance<WindowDefinition>();
    CurrencyManager* currencies = nullptr;
    RecordingChests chests;
    WindowExtensions* hub = nullptr;
    engine::Image* overlayImage = nullptr;
    LoadingOverlay* overlay = nullptr;
    RecordingCurrencyBar* bar = nullptr;
    SoundModel* sounds = nullptr;
};

} // namespace quarnis::test
