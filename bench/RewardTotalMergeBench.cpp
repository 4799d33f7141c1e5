// Merging a room's loot into the run's running total: five currency leaves summed into a total that
// already holds their currencies among others. A merge allocates nothing; its time grows only with
// the search of the total for each currency.

#include "bench/support/AllocationCounter.h"
#include "bench/support/Iterations.h"
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "engine/assets/Asset.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void BM_SimplifyAndAddLootIntoRunningTotal(benchmark::State& state) {
    const int currencies = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<quarnis::CurrencyDefinitionInt>> definitions;
    quarnis::MultiRewardInstance total;
    for (int i = 0; i < currencies; ++i) {
        auto currency = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
        currency->SetUniqueID("Currency" + std::to_string(i));
        definitions.push_back(currency);
        total.AddReward(std::make_shared<quarnis::CurrencyIntRewardInstance>(currency, 1));
    }
    auto loot = std::make_shared<quarnis::MultiRewardInstance>();
    for (int i = 0; i < 5; ++i)
        loot->AddReward(std::make_shared<quarnis::CurrencyIntRewardInstance>(
            definitions[static_cast<std::size_t>(currencies - 1 - 2 * i)], 1));
    const long long before = bench::Allocations();
    for (auto _ : state) {
        quarnis::CurrencyRewardsExtensionMethods::SimplifyAndAdd(total, loot);
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_merge"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (total.Rewards()->size() != static_cast<std::size_t>(currencies)) state.SkipWithError("the total grew");
    if (allocations != 0) state.SkipWithError("a merge allocated");
}
BENCHMARK(BM_SimplifyAndAddLootIntoRunningTotal)->Arg(10)->Arg(100)->Iterations(bench::FixedIterations(10000));

} // namespace

BENCHMARK_MAIN();
