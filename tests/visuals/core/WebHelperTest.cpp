/*
 * Checks WebHelper's text fetch and internet reachability check against a local server with canned
 * answers. The server's routes cover the accepted and refused statuses, multi-byte text and the
 * position of the marker in a page. Fetch tests pass an address straight to the blocking or the
 * future-returning call. Reachability tests first store an address in WebHelper's static settings
 * and then ask. Those settings outlast a single call, so the test of the defaults relies on them
 * having been put back.
 */
#include "visuals/core/WebHelper.h"

#include "tests/engine/EngineTest.h"
#include "tests/platform/net/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::WebHelper;

// Every test points the reachability check at its own server: nothing here leaves the machine.
class WebHelperTest : public engine::test::EngineTest {
protected:
    // The answers sit at the limits under test: 299 gives no text though it is a 2xx status, and
    // "/late" carries the marker, but behind a hundred spaces.
    LocalHttpServer server{{
        {"/page", {200, "<html>caf\u00E9 page</html>"}},
        {"/created", {201, "made"}},
        {"/wide", {200, "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"}},
        {"/edge", {299, "edge"}},
        {"/missing", {404, "not here"}},
        {"/home", {200, "<!doctype html><html itemscope=\"\" itemtype=\"http://schema.org/WebPage\" lang=\"en\">"}},
        {"/late", {200, std::string(100, ' ') + "schema.org/WebPage"}},
        {"/plain", {200, "<!doctype html><html lang=\"en\"><head></head></html>"}},
    }};

    void PointReachabilityAt(const std::string& path) {
        // Starting from fresh settings keeps the default marker, length and timeout, so the
        // address alone differs.
        WebHelper::Settings settings;
        settings.ReachabilityUri = server.Address(path);
        WebHelper::SetSettings(settings);
    }
};

TEST_F(WebHelperTest, AnAnswerOf200To298GivesTheFirstCharactersOfTheBody) {
    // The length counts characters, not bytes: six for the tag and four for the word make ten,
    // though the last one takes two bytes in UTF-8.
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/page"), 10), "<html>caf\u00E9");
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/page"), 1000), "<html>caf\u00E9 page</html>");
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/created"), 10), "made");
    // Characters of four bytes each: five of them are read whole.
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/wide"), 5),
              "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");
}

TEST_F(WebHelperTest, AnyOtherAnswerOrNoAnswerGivesTheEmptyText) {
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/edge"), 10), "");
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/missing"), 10), "");
    EXPECT_EQ(WebHelper::GetHtmlFromUri(LocalHttpServer::ClosedPortAddress(), 10), "");
}

TEST_F(WebHelperTest, ALengthOfZeroOrLessReadsNothing) {
    // Empty text could also come from a failed request, so the unchanged count is what proves that
    // none was sent.
    const int before = server.Requests();
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/page"), 0), "");
    EXPECT_EQ(WebHelper::GetHtmlFromUri(server.Address("/page"), -5), "");
    EXPECT_EQ(server.Requests(), before);
}

TEST_F(WebHelperTest, AnAddressThatIsNotHttpIsAnArgumentErrorAndNeverARequest) {
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/", "127.0.0.1/page", ""}) {
        EXPECT_THROW(WebHelper::GetHtmlFromUri(address, 10), std::invalid_argument) << address;
        // The call itself has to throw. Nobody asks the returned future here, so an error stored
        // in it would go unnoticed.
        EXPECT_THROW(WebHelper::GetHtmlFromUriAsync(address, 10), std::invalid_argument) << address;
    }
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(WebHelperTest, TheFetchRunsWithoutBlockingAndCompletesWithTheText) {
    auto pending = WebHelper::GetHtmlFromUriAsync(server.Address("/page"), 6);
    EXPECT_EQ(pending.get(), "<html>");
    EXPECT_EQ(WebHelper::GetHtmlFromUriAsync(server.Address("/missing"), 6).get(), "");
}

TEST_F(WebHelperTest, TheInternetIsReachableWhenThePageCarriesTheMarkerInItsFirst80Characters) {
    PointReachabilityAt("/home");
    // The marker starts at index 51 of this page and is 18 characters long, so it ends at 69,
    // within the 80 read.
    EXPECT_TRUE(WebHelper::CheckInternetReachability());
    EXPECT_TRUE(WebHelper::CheckInternetReachabilityAsync().get());
    PointReachabilityAt("/late");
    EXPECT_FALSE(WebHelper::CheckInternetReachability());
    PointReachabilityAt("/plain");
    EXPECT_FALSE(WebHelper::CheckInternetReachability());
    PointReachabilityAt("/missing");
    EXPECT_FALSE(WebHelper::CheckInternetReachabilityAsync().get());
}

TEST_F(WebHelperTest, TheDefaultsAreAPublicPageItsMarkerAndTenSeconds) {
    const WebHelper::Settings defaults;
    EXPECT_EQ(defaults.ReachabilityMarker, "schema.org/WebPage");
    EXPECT_EQ(defaults.ReachabilityLength, 80);
    EXPECT_EQ(defaults.Timeout.count(), 10000);
    EXPECT_TRUE(defaults.ReachabilityUri.starts_with("https://"));
    // The other tests point the check at their servers; the reset before each test puts the defaults back.
    EXPECT_EQ(WebHelper::GetSettings().ReachabilityUri, defaults.ReachabilityUri);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
