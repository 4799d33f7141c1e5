#pragma once
// The HUD currency bar: slots in a top and a bottom row that come up while the window in front asks
// for their currency or while its chunks fly in or drop away, and hide themselves after. It watches
// its currencies' pockets in the global wallet: animated gains fly in to their slot through the
// chunk manager, drops of the displayed value drop spent chunks. It tells when it starts or stops
// animating gains or spends.
//
// The slots are run by the economy's UI library, which installs its slots when it is linked. A
// program without it keeps only the requests and the flags.

#include "economy/records/CurrencyFreeTimerID.h"
#include "economy/ui/MultiCurrencyChunksManager.h"
#include "view/hub/ACurrencyOverlay.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <optional>
#include <vector>

namespace quarnis {

class DynamicCurrencyOverlayItem;

class DynamicCurrencyOverlay : public ACurrencyOverlay, public ICurrencyFlyIns {
public:
    enum class Location { Up = 0, Down = 1 };

    // What runs the slots of every overlay.
    class ISlots {
    public:
        virtual ~ISlots() = default;
        virtual void Create(DynamicCurrencyOverlay& overlay) = 0;
        virtual void Destroy(DynamicCurrencyOverlay& overlay) = 0;
        virtual void SetWindowCurrencies(DynamicCurrencyOverlay& overlay, const Currencies* windowCurrencies) = 0;
        virtual void WillRequireCurrencies(DynamicCurrencyOverlay& overlay, const Currencies* windowCurrencies) = 0;
        virtual void IndicateNotEnoughCurrency(DynamicCurrencyOverlay& overlay,
                                               const std::shared_ptr<ABaseCurrencyDefinition>& currency) = 0;
        virtual void AnimateIn(DynamicCurrencyOverlay& overlay, float duration) = 0;
        virtual void AnimateOut(DynamicCurrencyOverlay& overlay, float duration) = 0;
    };
    // Once, by the library that runs the slots; it outlives every overlay.
    static void InstallSlots(ISlots* slots) { SlotsSlot() = slots; }
    static ISlots* Slots() { return SlotsSlot(); }

    engine::Ref<engine::Transform> UpParentTransform;
    engine::Ref<engine::Transform> DownParentTransform;
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::SceneObject> OverlayItemTemplate;
    Currencies UpCurrencies;
    Currencies DownCurrencies;
    std::vector<CurrencyFreeTimerID> CurrencyFreeTimerIds;
    // A slot's displayed value changed.
    base::signals::Signal<DynamicCurrencyOverlayItem*> OnDisplayedCurrencyUpdatedEvent;
    // Raised whenever IsAnimatingAddedChunks or IsAnimatingSpentChunks changes.
    base::signals::Signal<> OnChunksAnimationStateEvent;

    bool IsAnimatingAddedChunks() const override { return _isAnimatingAddedChunks; }
    bool IsAnimatingSpentChunks() const { return _isAnimatingSpentChunks; }
    MultiCurrencyChunksManager* ChunksManager() const { return _chunksManager.Get(); }
    void SetChunksManager(MultiCurrencyChunksManager* manager) { _chunksManager = manager; }

    void SetWindowCurrencies(const Currencies* windowCurrencies) override {
        _windowCurrencies = windowCurrencies ? std::optional<Currencies>(*windowCurrencies) : std::nullopt;
        if (ISlots* slots = Slots()) slots->SetWindowCurrencies(*this, windowCurrencies);
    }
    void WillRequireCurrencies(const Currencies* windowCurrencies) override {
        _requiredCurrencies = windowCurrencies ? std::optional<Currencies>(*windowCurrencies) : std::nullopt;
        if (ISlots* slots = Slots()) slots->WillRequireCurrencies(*this, windowCurrencies);
    }
    void IndicateNotEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& currency) override {
        if (ISlots* slots = Slots()) slots->IndicateNotEnoughCurrency(*this, currency);
    }
    // The group's alpha from 0 to 1 (1 to 0) over the duration.
    void AnimateIn(float duration) {
        if (ISlots* slots = Slots()) slots->AnimateIn(*this, duration);
    }
    void AnimateOut(float duration) {
        if (ISlots* slots = Slots()) slots->AnimateOut(*this, duration);
    }

    ICurrencyFlyIns* FlyIns() override { return this; }
    base::signals::Signal<>& ChunksAnimationStateChanged() override { return OnChunksAnimationStateEvent; }
    bool CanFly() const override { return ChunksManager() != nullptr; }
    void FlyCurrency(int amount, const engine::Transform* target, std::shared_ptr<ABaseCurrencyDefinition> currency,
                     engine::Vector3 from, float delay) override {
        if (MultiCurrencyChunksManager* chunks = ChunksManager())
            chunks->AnimateCurrency(amount, target, std::move(currency), from, delay);
    }
    std::shared_ptr<ItemsPromise> FlyItems(const engine::Transform* target, std::shared_ptr<engine::Sprite> icon,
                                           engine::Vector3 from, float delay) override {
        MultiCurrencyChunksManager* chunks = ChunksManager();
        return chunks != nullptr ? chunks->AnimateItems(target, std::move(icon), from, delay) : nullptr;
    }

    // The last lists the UI hub handed over (none: cleared).
    const std::optional<Currencies>& WindowCurrencies() const { return _windowCurrencies; }
    const std::optional<Currencies>& RequiredCurrencies() const { return _requiredCurrencies; }

    template <class V>
    void Fields(V& v) {
        v("UpParentTransform", UpParentTransform);
        v("DownParentTransform", DownParentTransform);
        v("Group", Group);
        v("OverlayItemTemplate", OverlayItemTemplate);
        v("MultiCurrencyChunksManager", _chunksManager);
        v("UpCurrencies", UpCurrencies);
        v("DownCurrencies", DownCurrencies);
        v("CurrencyFreeTimerIds", CurrencyFreeTimerIds);
    }

protected:
    void Awake() override {
        ACurrencyOverlay::Awake();
        if (ISlots* slots = Slots()) slots->Create(*this);
    }
    void OnDestroy() override {
        if (ISlots* slots = Slots()) slots->Destroy(*this);
        ACurrencyOverlay::OnDestroy();
    }

    // Changes the flags and tells the listeners when one changed.
    void SetAnimatingChunks(bool added, bool spent) {
        const bool changed = added != _isAnimatingAddedChunks || spent != _isAnimatingSpentChunks;
        _isAnimatingAddedChunks = added;
        _isAnimatingSpentChunks = spent;
        if (changed) OnChunksAnimationStateEvent.Dispatch();
    }

private:
    friend class CurrencyOverlaySlots;

    static ISlots*& SlotsSlot() {
        static ISlots* slots = nullptr;
        return slots;
    }

    engine::Ref<MultiCurrencyChunksManager> _chunksManager;
    bool _isAnimatingAddedChunks = false;
    bool _isAnimatingSpentChunks = false;
    std::optional<Currencies> _windowCurrencies;
    std::optional<Currencies> _requiredCurrencies;
    // The slots' own bookkeeping of this overlay: its slots and watched pockets.
    std::shared_ptr<void> _slotState;
};

} // namespace quarnis
