// The two look-ups every view makes while it fills its texts: a currency amount formatted for display
// (bold, sign, text colour, coloured icon) through the shared rich-text builder, and a settings asset
// found by type in the global data registry. Each with its heap allocations per call: the formatted
// amount should allocate only the returned text, the look-up nothing.

#include "bench/support/AllocationCounter.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/localisation/UTCurrencyAmountParamSOPreset.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencySkin.h"

#include "engine/assets/Resources.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class BenchSettings : public engine::Asset {};

struct Currency {
    std::shared_ptr<quarnis::CurrencyDefinitionInt> gold =
        engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
    std::shared_ptr<quarnis::CurrencySkin> skin = engine::Asset::CreateInstance<quarnis::CurrencySkin>();
    std::shared_ptr<quarnis::CurrencyColorID> text = engine::Asset::CreateInstance<quarnis::CurrencyColorID>();
    std::shared_ptr<quarnis::CurrencyColorID> icon = engine::Asset::CreateInstance<quarnis::CurrencyColorID>();
    std::shared_ptr<quarnis::CurrencySpriteNameID> sprite =
        engine::Asset::CreateInstance<quarnis::CurrencySpriteNameID>();
    std::shared_ptr<quarnis::UTCurrencyAmountParamSOPreset> preset =
        engine::Asset::CreateInstance<quarnis::UTCurrencyAmountParamSOPreset>();

    Currency() {
        gold->SetUniqueID("Gold");
        skin->Colors().Set(text, engine::Color(1.0f, 0.84f, 0.0f, 1.0f));
        skin->Colors().Set(icon, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        skin->SpriteNames().Set(sprite, "coin");
        gold->SetCurrencySkin(skin.get());
        preset->SetBoldText(true);
        preset->SetShowNumberSign(true);
        preset->SetTextColorID(text);
        preset->SetIconColorID(icon);
        preset->SetSpriteNameID(sprite);
    }
};

void BM_FormatCurrencyAmount(benchmark::State& state) {
    Currency currency;
    const quarnis::CurrencyAmountInt amount(currency.gold, 12500);
    benchmark::DoNotOptimize(currency.preset->GetParamValue(amount)); // the shared builder's buffer grows once
    bench::ResetAllocations();
    for (auto _ : state) {
        std::string text = currency.preset->GetParamValue(amount);
        benchmark::DoNotOptimize(text);
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(bench::Allocations()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FormatCurrencyAmount);

void BM_GlobalDataGet(benchmark::State& state) {
    // No registry asset beside the benchmark, and none needed: an empty run-time one.
    engine::Resources::SetAssetsRoot("/nonexistent-quarnis-bench-assets");
    quarnis::GlobalData::UseEmptyRegistry();
    quarnis::GlobalData::RegisterData<BenchSettings>(engine::Asset::CreateInstance<BenchSettings>());
    bench::ResetAllocations();
    for (auto _ : state) {
        std::shared_ptr<BenchSettings> settings = quarnis::GlobalData::Get<BenchSettings>();
        benchmark::DoNotOptimize(settings);
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(bench::Allocations()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GlobalDataGet);

} // namespace

BENCHMARK_MAIN();
