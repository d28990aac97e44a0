/*
 * Checks which links may be opened and how a network probe counts what it receives. A small server
 * on the loopback address stands in for the network and replies only when a test calls `answer`,
 * so a request can be held open, answered or left to time out at will.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "engine/services/links.h"
#include "engine/services/web_probe.h"
#include "support/engine_test.h"

namespace wf {
namespace {

/// A socket on this machine that takes connections and answers only when told to.
class Server {
 public:
  Server() {
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for the
    // address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    EXPECT_EQ(bind(socket_, generic, size), 0);
    listen(socket_, 4);
    getsockname(socket_, generic, &size);
    address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
    // Keeps a proxy named in the environment from taking the requests meant for this server.
    setenv("no_proxy", "127.0.0.1", true);
  }
  ~Server() { close(socket_); }

  // Blocks until a client connects, so the request has to be sent first.
  void answer(std::string_view reply) const {
    const int client = accept(socket_, nullptr, nullptr);
    char request[1024];
    recv(client, request, sizeof request, 0);
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  std::string address;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

std::size_t outcomeOf(const ProbeRequest& request) {
  while (!request.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return request.bytesReceived();
}

using Web = EngineTest;

TEST_F(Web, OnlyPlainWebAndStoreLinksAreOpened) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the length, so the zero byte in the last link reaches the check instead
  // of ending the text.
  for (auto refused : {""sv, "file:///etc/passwd"sv, "--help"sv, "https://a b"sv, "https://a\0b"sv})
    openLink(refused);
  EXPECT_EQ(service<Log>().warnings, 5);
  openLink("https://example.com/?a=1&b=2");
  openLink("market://details?id=a");
  EXPECT_THAT(links().opened,
              testing::ElementsAre("https://example.com/?a=1&b=2", "market://details?id=a"));
}

TEST_F(Web, TheProbeWaitsInTheBackgroundAndCountsOnlyAnAnswer) {
  const Server server;
  EXPECT_TRUE(webProbe().send(server.address).done()) << "offline until it is turned on";

  webProbe().reachNetwork = true;
  const ProbeRequest request = webProbe().send(server.address);
  EXPECT_FALSE(request.done());
  server.answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
  // Counts the body "hello" alone, not the headers.
  EXPECT_EQ(outcomeOf(request), 5u);

  EXPECT_EQ(outcomeOf(webProbe().send("file:///etc/passwd")), 0u);
  webProbe().timeoutSeconds = 0.05f;
  // Nobody answers this time, so the request ends after 0.05 seconds and counts as 0 bytes.
  EXPECT_EQ(outcomeOf(webProbe().send(server.address)), 0u);
}

}  // namespace
}  // namespace wf
