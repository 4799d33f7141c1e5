#pragma once
// A currency bar for the UI hub's tests: it keeps the lists the hub hands over and has fly-ins whose
// added-chunks flag a test sets, as the economy's bar would while gains fly in.

#include "view/hub/ACurrencyOverlay.h"
#include "view/hub/ICurrencyFlyIns.h"

#include "base/signals/Signal.h"

#include <memory>
#include <optional>

namespace quarnis::test {

class FakeCurrencyOverlay : public ACurrencyOverlay, public ICurrencyFlyIns {
public:
    void SetWindowCurrencies(const Currencies* windowCurrencies) override {
        _windowCurrencies = windowCurrencies ? std::optional<Currencies>(*windowCurrencies) : std::nullopt;
    }
    void WillRequireCurrencies(const Currencies* windowCurrencies) override {
        _requiredCurrencies = windowCurrencies ? std::optional<Currencies>(*windowCurrencies) : std::nullopt;
    }
    void IndicateNotEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>&) override {}
    ICurrencyFlyIns* FlyIns() override { return this; }

    bool IsAnimatingAddedChunks() const override { return _added; }
    base::signals::Signal<>& ChunksAnimationStateChanged() override { return _changed; }
    bool CanFly() const override { return false; }
    void FlyCurrency(int, const engine::Transform*, std::shared_ptr<ABaseCurrencyDefinition>, engine::Vector3,
                     float) override {}
    std::shared_ptr<ItemsPromise> FlyItems(const engine::Transform*, std::shared_ptr<engine::Sprite>, engine::Vector3,
                                           float) override {
        return nullptr;
    }

    // Tells the listeners when the flag changes.
    void AnimateAdded(bool added) {
        if (added == _added) return;
        _added = added;
        _changed.Dispatch();
    }
    const std::optional<Currencies>& WindowCurrencies() const { return _windowCurrencies; }
    const std::optional<Currencies>& RequiredCurrencies() const { return _requiredCurrencies; }

private:
    bool _added = false;
    base::signals::Signal<> _changed;
    std::optional<Currencies> _windowCurrencies;
    std::optional<Currencies> _requiredCurrencies;
};

} // namespace quarnis::test
