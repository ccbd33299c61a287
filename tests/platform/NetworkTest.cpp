/*
 * Checks how the network service decides that the game is online. Head sends one request and pumps
 * frames until it is answered. The first test uses the simulated behaviours, the second a small
 * server on the loopback address that runs in the same thread, which is why it has to be served
 * from the frame loop.
 */
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/storage/FileDescriptor.h"
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

class NetworkTest : public PlatformFixture {
protected:
    std::optional<bool> Head(const std::string& url, const std::function<void()>& eachFrame = [] {}) {
        std::optional<bool> answer;
        Services().Network().Head(nullptr, url, 3, [&](bool reached) { answer = reached; });
        // Gives up after 5000 frames, at least 5 seconds of sleep, and then returns an empty
        // optional that equals neither true nor false.
        for (int frame = 0; frame < 5000 && !answer; ++frame) {
            RunFrames();
            eachFrame();
            usleep(1000);
        }
        return answer;
    }
};

TEST_F(NetworkTest, TheLocalServicesCountAsConnectedUnlessToldOtherwise) {
    EXPECT_EQ(Head(""), true);
    EXPECT_EQ(Head("file:///dev/null"), false);
    for (auto behavior : {ServiceBehavior::Refuse, ServiceBehavior::Late, ServiceBehavior::Silent}) {
        Services().SetBehavior("network", behavior);
        EXPECT_EQ(Head(""), false);
    }
}

TEST_F(NetworkTest, AnErrorStatusCountsAsOffline) {
    // Keeps a proxy set in the environment from taking the request.
    setenv("no_proxy", "127.0.0.1", 1);
    // Non-blocking, because accept is called from the loop that also drives the client; waiting
    // there would stop both.
    FileDescriptor server(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(server.Get(), reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(server.Get(), 1), 0);
    // The port was left at 0, so the system chose one, and it is read back here.
    getsockname(server.Get(), reinterpret_cast<sockaddr*>(&address), &length);

    for (int status : {204, 404}) {
        std::optional<FileDescriptor> client;
        std::string request;
        auto serve = [&] {
            // Tried again each frame until a client has connected.
            if (!client || !client->IsOpen()) client.emplace(accept(server.Get(), nullptr, nullptr));
            char buffer[512];
            ssize_t size = recv(client->Get(), buffer, sizeof buffer, MSG_DONTWAIT);
            // Nothing has arrived yet, or the client has closed.
            if (size <= 0) return;
            request.append(buffer, size);
            std::string reply = fmt::format("HTTP/1.1 {} Status\r\n\r\n", status);
            send(client->Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
        };
        EXPECT_EQ(Head(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), serve), status == 204);
        EXPECT_TRUE(request.starts_with("HEAD / ")) << request;
    }
}

} // namespace
} // namespace zt
