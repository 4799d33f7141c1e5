#pragma once
// The currency overlay that flies chunks in: it tells when it starts or stops animating gains or
// spends, and holds the chunk manager that flies them.

#include "economy/records/ACurrencyOverlay.h"
#include "economy/records/MultiCurrencyChunksManager.h"

#include "engine/core/Ref.h"
#include "platform/signals/Signal.h"

#include <optional>

namespace quarnis {

class DynamicCurrencyOverlay : public ACurrencyOverlay {
public:
    // Raised whenever IsAnimatingAddedChunks or IsAnimatingSpentChunks changes.
    platform::signals::Signal<> OnChunksAnimationStateEvent;

    bool IsAnimatingAddedChunks() const { return _isAnimatingAddedChunks; }
    bool IsAnimatingSpentChunks() const { return _isAnimatingSpentChunks; }
    MultiCurrencyChunksManager* ChunksManager() const { return _chunksManager.Get(); }
    void SetChunksManager(MultiCurrencyChunksManager* manager) { _chunksManager = manager; }

    void SetWindowCurrencies(const Currencies* windowCurrencies) override {
        _windowCurrencies = windowCurrencies ? std::optional<Currencies>(*windowCurrencies) : std::nullopt;
    }
    void WillRequireCurrencies(const Currencies* windowCurrencies) override {
        _requiredCurrencies = windowCurrencies ? std::optional<Currencies>(*windowCurrencies) : std::nullopt;
    }
    void IndicateNotEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>&) override {}

    const std::optional<Currencies>& WindowCurrencies() const { return _windowCurrencies; }
    const std::optional<Currencies>& RequiredCurrencies() const { return _requiredCurrencies; }

    template <class V>
    void Fields(V& v) {
        v("MultiCurrencyChunksManager", _chunksManager);
    }

protected:
    // Changes a flag and tells the listeners when it changed.
    void SetAnimatingChunks(bool added, bool spent) {
        const bool changed = added != _isAnimatingAddedChunks || spent != _isAnimatingSpentChunks;
        _isAnimatingAddedChunks = added;
        _isAnimatingSpentChunks = spent;
        if (changed) OnChunksAnimationStateEvent.Dispatch();
    }

private:
    engine::Ref<MultiCurrencyChunksManager> _chunksManager;
    bool _isAnimatingAddedChunks = false;
    bool _isAnimatingSpentChunks = false;
    std::optional<Currencies> _windowCurrencies;
    std::optional<Currencies> _requiredCurrencies;
};

} // namespace quarnis
