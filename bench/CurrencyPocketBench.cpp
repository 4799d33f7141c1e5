// A silent currency change in steady play: Add on an int pocket with one value listener, then the
// entry brings the displayed balance up. Neither step may allocate.

#include "base/runtime/Delegate.h"
#include "bench/support/AllocationCounter.h"
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketIntSO.h"
#include "economy/records/CurrencyChange.h"
#include "engine/assets/Asset.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Gives the pocket's change signal a receiver that does real but tiny work: it sums up the deltas.
// The benchmark binds it to a pocket made straight from a definition, with no service or world
// around it, then adds 1 and -1 in turn and applies each returned entry to the displayed value.
// Afterwards it checks that both balances agree and that nothing was allocated.
struct ValueListener {
    long long sum = 0;
    void OnChange(quarnis::ACurrencyPocketOf<int>*, quarnis::CurrencyChange<int> change) { sum += change.ChangeDelta; }
};

void BM_CurrencyPocketAddAndApplyToDisplayValue(benchmark::State& state) {
    auto gold = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
    gold->SetUniqueID("Gold");
    // The cast is not checked at run time, so it relies on an int definition creating a
    // CurrencyPocketInt.
    auto pocket = std::static_pointer_cast<quarnis::CurrencyPocketInt>(gold->CreateNewCurrencyPocket(nullptr));
    ValueListener listener;
    // The callback is bound to the listener's address, so the listener has to stay in place for as
    // long as the pocket sends changes.
    pocket->SignalOnCurrencyChange()->AddListener(
        quarnis::ACurrencyPocketOf<int>::ChangeSignal::Callback::Bind(&listener, &ValueListener::OnChange));
    int sign = 1;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        quarnis::CurrencyPocketChangeEntry<int> entry = pocket->Add(sign);
        entry.ApplyToDisplayValue();
        sign = -sign;
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    // Uses the sum after the loop, so the compiler cannot drop the listener's work as dead.
    benchmark::DoNotOptimize(listener.sum);
    state.counters["allocs_per_change"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (pocket->DisplayValue() != pocket->Value()) state.SkipWithError("the displayed balance did not follow");
    if (allocations != 0) state.SkipWithError("a change allocated");
}
BENCHMARK(BM_CurrencyPocketAddAndApplyToDisplayValue);

} // namespace

BENCHMARK_MAIN();
