/*
 * Tests the HTTP client against a local server that plays back prepared answers. An address that
 * is not HTTP is refused with an exception, whereas trouble during the transfer comes back inside
 * the response. The tests on limits and timeouts depend on how the body size, the byte limit and
 * the waiting time relate to each other.
 */
#include "platform/net/HttpClient.h"

#include "tests/platform/net/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::net::HttpClient;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

// The defaults, 1 << 20 = 1048576 bytes and five seconds, are well above what most tests here
// need, so a test that is about a limit passes its own.
HttpResponse Get(const std::string& url, std::size_t maxBodyBytes = 1 << 20,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    HttpRequest request;
    request.Url = url;
    request.Timeout = timeout;
    request.MaxBodyBytes = maxBodyBytes;
    return HttpClient::Get(request);
}

TEST(HttpClientTest, OnlyAbsoluteHttpAndHttpsAddressesWithAHostAreHttpAddresses) {
    const struct {
        const char* url;
        bool http;
    } cases[] = {
        {"http://example.org/", true},
        {"HTTPS://example.org", true},
        {"http://127.0.0.1:8080/a?b#c", true},
        {"http://user@host/", true},
        {"http://[::1]:80/", true},
        {"ftp://example.org/", false},
        {"file:///etc/hostname", false},
        {"example.org", false},
        {"http://", false},
        {"http:///path", false},
        {"http://:80/", false},
        {"http://[::1/", false},
        {"http://exa mple.org/", false},
        {"xttp://example.org/", false},
        {"Http:/example.org/", false},
        {"", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::IsHttpAddress(c.url), c.http) << c.url;
}

TEST(HttpClientTest, AnAddressOfAnotherSchemeIsRefusedBeforeAnyRequest) {
    EXPECT_THROW(Get("file:///etc/hostname"), std::invalid_argument);
    EXPECT_THROW(Get("gopher://127.0.0.1/"), std::invalid_argument);
}

TEST(HttpClientTest, AnAnswerGivesItsStatusAndBody) {
    LocalHttpServer server({{"/page", {200, "<html>hello</html>"}}, {"/gone", {404, "missing"}}});
    const HttpResponse page = Get(server.Address("/page"));
    EXPECT_TRUE(page.Answered);
    EXPECT_EQ(page.Status, 200);
    EXPECT_EQ(page.Body, "<html>hello</html>");
    EXPECT_TRUE(page.Error.empty());
    const HttpResponse gone = Get(server.Address("/gone"));
    EXPECT_TRUE(gone.Answered);
    // A 404 still counts as answered. Answered means that a reply arrived, so callers have to look
    // at Status for success.
    EXPECT_EQ(gone.Status, 404);
}

TEST(HttpClientTest, TheBodyStopsAtTheLimitAndTheRestIsNotRead) {
    LocalHttpServer server({{"/big", {200, std::string(200000, 'x')}}});
    // Cutting 200000 bytes down to 10 is a normal result and not an error: the response stays
    // answered and keeps its status.
    const HttpResponse response = Get(server.Address("/big"), 10);
    EXPECT_TRUE(response.Answered) << response.Error;
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, std::string(10, 'x'));
}

// The server promises a long body and sends only its start: the client needs no more than that start.
TEST(HttpClientTest, EnoughOfTheBodyEndsTheTransferWithoutWaitingForTheRest) {
    LocalHttpServer server({{"/endless", {200, std::string(100, 'y'), "", true}}});
    // The limit of 10 lies below the 100 bytes sent, so the transfer can end early. A client
    // waiting for the promised rest would run into the timeout instead.
    const HttpResponse response = Get(server.Address("/endless"), 10);
    EXPECT_TRUE(response.Answered) << response.Error;
    EXPECT_EQ(response.Body, std::string(10, 'y'));
}

TEST(HttpClientTest, AnAnswerThatDoesNotCompleteInTimeIsATimeOut) {
    LocalHttpServer server({{"/endless", {200, std::string(100, 'y'), "", true}}});
    // The same endless answer, but now the limit is far above the 100 bytes sent, so the client
    // keeps waiting until the 300 ms run out.
    const HttpResponse response = Get(server.Address("/endless"), 1 << 20, std::chrono::milliseconds(300));
    EXPECT_FALSE(response.Answered);
    EXPECT_TRUE(response.TimedOut) << response.Error;
}

TEST(HttpClientTest, ANetworkFailureIsReportedNotThrown) {
    const HttpResponse response = Get(LocalHttpServer::ClosedPortAddress());
    EXPECT_FALSE(response.Answered);
    // Keeps a failed connection apart from a timeout; both leave Answered false.
    EXPECT_FALSE(response.TimedOut);
    EXPECT_FALSE(response.Error.empty());
}

TEST(HttpClientTest, RedirectsAreFollowedToHttpAddressesOnly) {
    LocalHttpServer server(
        {{"/from", {302, "", "/to"}}, {"/to", {200, "arrived"}}, {"/escape", {302, "", "file:///etc/hostname"}}});
    const HttpResponse followed = Get(server.Address("/from"));
    EXPECT_EQ(followed.Status, 200);
    EXPECT_EQ(followed.Body, "arrived");
    // The first address is valid, so nothing is thrown. The forbidden redirect target shows up as
    // an unanswered response with an empty body.
    const HttpResponse refused = Get(server.Address("/escape"));
    EXPECT_FALSE(refused.Answered);
    EXPECT_TRUE(refused.Body.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
