/*
 * Keeps weak references to regenerating pockets and runs a routine that asks them in turn to
 * regenerate. Registration only appends; a pass asks the live pockets and clears out dead entries,
 * while counting skips the dead ones without removing them.
 */
#include "economy/currencies/CurrencyManagerRegen.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyManagerRegen, "Vanto.Currencies.CurrencyManagerRegen", "Vanto", CurrencyManager);

namespace {

bool Gone(const std::weak_ptr<ICurrencyPocketRegen>& entry) {
    const std::shared_ptr<ICurrencyPocketRegen> pocket = entry.lock();
    return !pocket || pocket->IsDisposed();
}

} // namespace

void CurrencyManagerRegen::RegisterCurrency(std::shared_ptr<ICurrencyPocketRegen> pocket) {
    if (!pocket) return;
    if (!_regeneratingCurrencies) _regeneratingCurrencies.emplace();
    _regeneratingCurrencies->push_back(pocket);
}

void CurrencyManagerRegen::RegenerateCurrencies() {
    if (!_regeneratingCurrencies) return;
    // By index up to the count at the start: a change listener may register another pocket meanwhile.
    const std::size_t count = _regeneratingCurrencies->size();
    bool dropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the pocket alive through TryRegenerate() and stays valid if a
        // registration made there reallocates the vector.
        const std::shared_ptr<ICurrencyPocketRegen> pocket = (*_regeneratingCurrencies)[i].lock();
        if (!pocket || pocket->IsDisposed()) {
            dropped = true;
            continue;
        }
        pocket->TryRegenerate();
    }
    // Erased only after the loop, so the indices and count above stay right; the remaining pockets
    // keep their order.
    if (dropped) std::erase_if(*_regeneratingCurrencies, Gone);
}

std::size_t CurrencyManagerRegen::RegisteredCurrencyCount() const {
    if (!_regeneratingCurrencies) return 0;
    return static_cast<std::size_t>(std::count_if(_regeneratingCurrencies->begin(), _regeneratingCurrencies->end(),
                                                  [](const auto& entry) { return !Gone(entry); }));
}

engine::Routine CurrencyManagerRegen::ServiceLoadingRoutine() {
    engine::Routine loading = CurrencyManager::ServiceLoadingRoutine();
    // With UseAsyncLoad the base routine ends once the read is started, so the loop may begin
    // before Initialize() has run; until a first pocket is registered, a pass returns at once.
    co_await std::move(loading);
    StartRoutine(RegenerateCurrenciesRoutine());
}

engine::Routine CurrencyManagerRegen::RegenerateCurrenciesRoutine() {
    for (;;) {
        while (engine::Time::TimeScale() <= 0.0f) co_await engine::NextFrame{};
        RegenerateCurrencies();
        co_await _regenCheckInterval;
    }
}

} // namespace quarnis
