/*
 * Runs web requests against a local HTTPS server and checks the outcome of success, failure and
 * shutdown. The fixture makes the engine trust the server's certificate while it registers, before
 * a request is sent. Requests complete inside Step, so a test creates one, steps once and then
 * inspects its status, error and body.
 */
#include "engine/device/web_request.h"

#include "support/engine_test.h"
#include "support/https_server.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class WebRequestThreadTest : public EngineTest {
protected:
    // Trust covers this server alone; a second server started in a test is refused because of its
    // certificate.
    void Register() override { server.Trust(); }

    // Even a request that fails at once may not be done before the Step, so callers can still
    // attach their handlers. The one Step also waits for the answer or the timeout.
    std::shared_ptr<WebRequest> Fetch(std::string url, const WebRequestOptions& how = {}) {
        auto request = WebRequest::Get(std::move(url), how);
        EXPECT_FALSE(request->IsDone());
        Step();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    HttpsServer server;
};

TEST_F(WebRequestThreadTest, SendsHeadersFollowsRedirectsAndGivesTheBody) {
    // The zero byte near the end shows that the body is kept by length and not cut like a C
    // string.
    const std::string body = std::string(100'000, 'x') + '\0' + "end";
    server.Serve("/old", {.status = 302, .headers = "Location: /new?id=1\r\n"});
    server.Serve("/new?id=1", {.body = body});

    const auto request = Fetch(server.Url("/old"), {.headers = {{"User-Agent", "Gardener"}}});

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), body);
    // Request 0 went to the old address; request 1 is the one after the redirect and must carry
    // the header too.
    EXPECT_THAT(server.Requests().at(1).head, HasSubstr("User-Agent: Gardener\r\n"));
}

TEST_F(WebRequestThreadTest, EveryFailureEndsWithAnErrorAndNoBody) {
    // Eleven bytes, one more than the limit of 10 set in a case below.
    server.Serve("/ok", {.body = "eleven long"});
    server.Serve("/broken", {.status = 500, .body = "a page about it"});
    server.Serve("/silent", {.isSilent = true});
    server.Serve("/loop", {.status = 302, .headers = "Location: /loop\r\n"});
    server.Serve("/insecure", {.status = 302, .headers = "Location: http://127.0.0.1/\r\n"});
    const HttpsServer stranger;
    std::string wrongName = server.Url("/ok");
    // Replaces the nine characters of the address. The same server answers, but its certificate
    // does not cover the new name.
    wrongName.replace(wrongName.find("127.0.0.1"), 9, "localhost");

    const struct {
        std::string url;
        std::string error;
        WebRequestOptions how;
    } cases[] = {
        {server.Url("/broken"), "500"},
        {server.Url("/ok"), "over 10 bytes", {.maxBodyBytes = 10}},
        {server.Url("/ok"), "malformed", {.headers = {{"A", "b\r\nInjected: c"}}}},
        {server.Url("/loop"), "redirects"},
        {server.Url("/insecure"), "Unsupported protocol"},
        {"file:///etc/hostname", "Unsupported protocol"},
        {stranger.Url("/ok"), "certificate"},
        {wrongName, "certificate"},
        {"", "URL"},
        {server.Url("/silent"), "Timeout", {.timeoutMilliseconds = 200}},
    };
    // A body that did arrive, such as the page sent with status 500, is withheld as well, so
    // callers cannot mistake it for a result.
    for (const auto& [url, error, how] : cases) {
        const auto request = Fetch(url, how);
        EXPECT_THAT(request->Error(), HasSubstr(error)) << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST_F(WebRequestThreadTest, NothingIsSentWithoutANetwork) {
    // The server is up and reachable; the device's own report is enough to stop the request before
    // it is sent.
    Static<Device>().reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Fetch(server.Url("/"))->Error(), "No network");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestThreadTest, AHandlerMaySendTheNextRequestAndQuittingAbandonsIt) {
    std::shared_ptr<WebRequest> second;
    WebRequest::Get(server.Url("/first"))->OnCompleted([&](const AsyncOperation&) {
        // Sent from inside the Step that completes the first request, so it is still pending when
        // that Step returns. Quit then drops it without marking it done.
        second = WebRequest::Get(server.Url("/second"));
    });
    Step();
    ASSERT_TRUE(second);

    Quit();
    EXPECT_FALSE(second->IsDone());
}

} // namespace
} // namespace Engine
