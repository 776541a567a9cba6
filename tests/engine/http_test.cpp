/*
 * Checks which errors HttpRequest gives for a silent server, a local file and a body that is too
 * large, and which addresses are passed on to the browser. The requests go to a WebServer that is
 * told its answer beforehand, while the browser is replaced by a Device that notes what it is
 * asked to open.
 */
#include "engine/net/http.h"

#include "engine/platform/platform.h"
#include "support/scene_test.h"
#include "support/web_server.h"

namespace engine {
namespace {

// Polls until the request is done and gives its error, which is empty after a success.
std::string ErrorOf(const std::string& address, HttpLimits limits = {}) {
    HttpRequest request(address, limits);
    while (!request.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Error();
}

TEST(Http, GivesUpOnASilentServer) {
    const WebServer server("");
    EXPECT_THAT(ErrorOf(server.Address(), {.seconds = 0.2f}), testing::HasSubstr("Timeout"));
}

TEST(Http, ReadsNoLocalFile) {
    const WebServer server("HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\nContent-Length: 0\r\n\r\n");
    EXPECT_NE(ErrorOf("file:///dev/null"), "");
    // The second way to a local file is a redirect, which must fail as well.
    EXPECT_NE(ErrorOf(server.Address()), "");
}

TEST(Http, TakesABodyUpToItsBound) {
    const WebServer server(WebServer::Ok(std::string(5000, 'x')));
    HttpRequest request(server.Address(), {.bytes = 5000});
    while (!request.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body().size(), 5000u);
    EXPECT_EQ(ErrorOf(server.Address(), {.bytes = 4999}), "The response is too large");
}

using Addresses = SceneTest;

TEST_F(Addresses, OnlyWebAddressesReachTheBrowser) {
    struct Browser : Device {
        void OpenInBrowser(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } browser;
    Platform::Install({.device = &browser});
    for (const char* address : {"", "file:///etc/passwd", "--help", "http://a b", "https://example.org/privacy"}) {
        Platform::OpenAddress(address);
    }
    // Platform holds a pointer to the local browser, so it is taken out before that goes out of
    // scope.
    Platform::Install({});
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.org/privacy"));
    // Four addresses are refused, but only three of them count as errors.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

}  // namespace
}  // namespace engine
