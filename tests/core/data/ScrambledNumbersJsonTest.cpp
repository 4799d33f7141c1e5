/*
 * Pins the JSON form of the scrambled numbers: SInt and SLong are one object with the word under
 * "v", and SDouble is "p1", "p2" and "s" in that order. The tests compare whole strings, so a
 * renamed, reordered or extra member fails them. Values are then read back to show that words go
 * in and out without being scrambled a second time.
 */
#include "core/data/SDouble.h"
#include "core/data/SInt.h"
#include "core/data/SLong.h"

#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace quarnis::Vanto::DataStructures::Protected;

namespace {
struct Wallet {
    // Both defaults are nonzero, so a member missing from the text can be told from one read as
    // zero.
    SInt gold{250};
    SDouble rate{1.25};
    template <class V>
    void JsonMembers(V& v) {
        v("gold", gold);
        v("rate", rate);
    }
};
} // namespace

TEST(ScrambledNumbersJson, SIntWritesOnlyItsWord) {
    const base::json::JsonSerializer serializer;
    SInt s(1234);
    const std::int32_t w = s.ProtectedValue();
    EXPECT_EQ(serializer.Serialize(s), "{\"v\":" + std::to_string(w) + "}");
    const auto back = serializer.Deserialize<SInt>("{\"v\":" + std::to_string(w) + "}");
    EXPECT_EQ(back.ProtectedValue(), w);
    EXPECT_EQ(back.Value(), 1234);
}

TEST(ScrambledNumbersJson, SLongWritesOnlyItsWord) {
    const base::json::JsonSerializer serializer;
    // The value needs more than 32 bits and is negative, so losing the high half or the sign would
    // show.
    SLong s(-9'000'000'000'123);
    const std::int64_t w = s.ProtectedValue();
    EXPECT_EQ(serializer.Serialize(s), "{\"v\":" + std::to_string(w) + "}");
    EXPECT_EQ(serializer.Deserialize<SLong>(serializer.Serialize(s)).Value(), -9'000'000'000'123);
}

TEST(ScrambledNumbersJson, SDoubleReadsItsRawWordsUnchanged) {
    const base::json::JsonSerializer serializer;
    SDouble d(3.5);
    d.Side = true;
    const std::string text = serializer.Serialize(d);
    EXPECT_EQ(text, "{\"p1\":" + std::to_string(d.P1) + ",\"p2\":" + std::to_string(d.P2) + ",\"s\":true}");
    // Raw words that no split would produce are kept as they stand.
    const auto raw = serializer.Deserialize<SDouble>("{\"p1\":12345,\"p2\":-678,\"s\":true}");
    EXPECT_EQ(raw.P1, 12345);
    EXPECT_EQ(raw.P2, -678);
    EXPECT_TRUE(raw.Side);
    const auto back = serializer.Deserialize<SDouble>(text);
    // The parts are compared as integers, so a round trip that merely came close would fail.
    EXPECT_EQ(back.P1, d.P1);
    EXPECT_EQ(back.P2, d.P2);
    EXPECT_EQ(back.Value(), d.Value());
}

TEST(ScrambledNumbersJson, MissingMembersReadAsZero) {
    const base::json::JsonSerializer serializer;
    // An empty object gives a plain 0, although a raw zero word would unscramble to something
    // else.
    EXPECT_EQ(serializer.Deserialize<SInt>("{}").Value(), 0);
    EXPECT_EQ(serializer.Deserialize<SLong>("{}").Value(), 0);
    EXPECT_EQ(serializer.Deserialize<SDouble>("{}").Value(), 0.0);
    const auto wallet =
        serializer.Deserialize<Wallet>("{\"gold\":{\"v\":" + std::to_string(SInt(7).ProtectedValue()) + "}}");
    EXPECT_EQ(wallet.gold.Value(), 7);
    EXPECT_EQ(wallet.rate.Value(), 1.25); // absent member keeps its default

    Wallet saved;
    const auto copy = serializer.Deserialize<Wallet>(serializer.Serialize(saved));
    EXPECT_EQ(copy.gold.ProtectedValue(), saved.gold.ProtectedValue());
    EXPECT_EQ(copy.rate.P1, saved.rate.P1);
}
