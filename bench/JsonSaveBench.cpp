// A save-like document of about 30 KB (150 polymorphic records with nested values, dates and doubles)
// written and read through the JSON serializer, beside nlohmann-json dumping and parsing the same text.
// The figure to keep low is the ratio of the two, printed at the end.

#include "base/json/JsonSerializer.h"
#include "base/json/JsonTypeRegistration.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using base::runtime::TimeSpan;

// Measures the JSON serializer against nlohmann-json on one fixed document. MakeSave fills a Save
// with two alternating kinds of record, and each type hands its fields to the serializer through a
// JsonMembers template. The save, its text and the parsed document are function statics, each made
// from the one before at its first use. Four small functions do the work to be timed, and they are
// timed twice: by the benchmark library, and then by main's own loop, from which the printed
// ratios come.
struct Scrambled {
    long long v = 0;
    template <class V>
    void JsonMembers(V& v_) {
        // The parameter is v_ because a parameter called v would hide the field, and the call
        // would then pass the visitor to itself.
        v_("v", v);
    }
};

struct ARecord {
    virtual ~ARecord() = default;
    int id = 0;
    std::string name;
    DateTime created;
    double weight = 0;
    // A template can't be virtual, so each derived record has its own JsonMembers that hides this
    // one and calls it by name. A derived type without that call would leave these four fields out
    // of its JSON.
    template <class V>
    void JsonMembers(V& v) {
        v("id", id);
        v("name", name);
        v("created", created);
        v("weight", weight);
    }
};

struct CurrencyRecord : ARecord {
    Scrambled amount;
    std::vector<double> history;
    template <class V>
    void JsonMembers(V& v) {
        ARecord::JsonMembers(v);
        v("amount", amount);
        v("history", history);
    }
};

struct TimedRecord : ARecord {
    TimeSpan duration;
    std::map<std::string, int> counts;
    bool claimed = false;
    template <class V>
    void JsonMembers(V& v) {
        ARecord::JsonMembers(v);
        v("duration", duration);
        v("counts", counts);
        v("claimed", claimed);
    }
};

struct Save {
    std::vector<std::shared_ptr<ARecord>> records;
    std::vector<std::string> versions;
    template <class V>
    void JsonMembers(V& v) {
        v("records", records);
        v("versions", versions);
    }
};

// The registrations of the two derived records name ARecord as their base, matching the C++
// inheritance.
PLATFORM_REGISTER_JSON_TYPE(ARecord, "Bench.ARecord", "Bench");
PLATFORM_REGISTER_JSON_TYPE(CurrencyRecord, "Bench.CurrencyRecord", "Bench", ARecord).Attribute("JsonTypeName", "Cur");
PLATFORM_REGISTER_JSON_TYPE(TimedRecord, "Bench.TimedRecord", "Bench", ARecord).Attribute("JsonTypeName", "Tim");

// Nothing here is random or read from the clock, so each run measures the same document. Even
// numbers become currency records and odd ones timed records, 75 of each.
Save MakeSave() {
    Save save;
    for (int i = 0; i < 150; ++i) {
        std::shared_ptr<ARecord> record;
        if (i % 2 == 0) {
            auto currency = std::make_shared<CurrencyRecord>();
            currency->amount.v = 1234567LL * i;
            // The divisions give doubles without a short decimal form, which makes number
            // formatting part of the work: i = 2 and k = 1 give 0.74 + 0.333..., about 1.0733.
            for (int k = 0; k < 4; ++k) currency->history.push_back(i * 0.37 + k / 3.0);
            record = currency;
        } else {
            auto timed = std::make_shared<TimedRecord>();
            timed->duration = TimeSpan(i % 3, i % 24, i % 60, 7);
            timed->counts = {{"wins", i}, {"losses", i / 2}};
            timed->claimed = i % 3 == 0;
            record = timed;
        }
        record->id = i;
        record->name = "record_" + std::to_string(i);
        // The remainders keep each part in range, and a day of at most 28 exists in every month.
        // For i = 149 this is 10 June 2024, 05:29.
        record->created = DateTime(2024, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 0, DateTimeKind::Utc);
        record->weight = i / 7.0;
        save.records.push_back(record);
    }
    save.versions = {"1.0.0", "1.1.0", "1.2.3"};
    return save;
}

const base::json::JsonSerializer& Serializer() {
    // The lambda sets the option on a local serializer, because the static itself is const. The
    // records are declared as pointers to ARecord but hold derived types, so the reader needs type
    // names in the text to make the right ones.
    static const base::json::JsonSerializer serializer = [] {
        base::json::JsonSerializer s;
        s.Settings().TypeNames = base::json::TypeNameHandling::Auto;
        return s;
    }();
    return serializer;
}

const Save& TheSave() {
    static const Save save = MakeSave();
    return save;
}
const std::string& TheText() {
    static const std::string text = Serializer().Serialize(TheSave());
    return text;
}
const nlohmann::json& TheDocument() {
    static const nlohmann::json document = nlohmann::json::parse(TheText());
    return document;
}

// All four have the plain type void(), so they fit both Run's template parameter and the function
// pointer of MicrosPerCall.
void SerializerWrite() { benchmark::DoNotOptimize(Serializer().Serialize(TheSave())); }
void NlohmannDump() { benchmark::DoNotOptimize(TheDocument().dump()); }
void SerializerRead() { benchmark::DoNotOptimize(Serializer().Deserialize<Save>(TheText())); }
void NlohmannParse() { benchmark::DoNotOptimize(nlohmann::json::parse(TheText())); }

template <void (*F)()>
void Run(benchmark::State& state) {
    for (auto _ : state) F();
    // All four report the size of the same text, so their bytes per second compare directly,
    // whatever length dump itself returns.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TheText().size()));
}
BENCHMARK(Run<SerializerWrite>)->Name("JsonSerializer/Write");
BENCHMARK(Run<NlohmannDump>)->Name("Nlohmann/Dump");
BENCHMARK(Run<SerializerRead>)->Name("JsonSerializer/Read");
BENCHMARK(Run<NlohmannParse>)->Name("Nlohmann/Parse");

// The mean wall time of one call, in microseconds: 300 calls in 60,000 us give 200. It divides by
// calls, which must not be 0.
double MicrosPerCall(void (*f)(), int calls) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / calls;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int calls = 300;
    double write = MicrosPerCall(SerializerWrite, calls), dump = MicrosPerCall(NlohmannDump, calls);
    double read = MicrosPerCall(SerializerRead, calls), parse = MicrosPerCall(NlohmannParse, calls);
    std::printf("document: %zu bytes, %zu records\n", TheText().size(), TheSave().records.size());
    std::printf("write %.1f us vs dump %.1f us: ratio %.2f\n", write, dump, write / dump);
    std::printf("read %.1f us vs parse %.1f us: ratio %.2f\n", read, parse, read / parse);
    // A ratio of sums, so the slower half weighs more. With write 200, dump 100, read 400 and
    // parse 300 it is 600 / 400 = 1.50, not the mean of 2.00 and 1.33.
    std::printf("write+read vs dump+parse: ratio %.2f\n", (write + read) / (dump + parse));
    return 0;
}
