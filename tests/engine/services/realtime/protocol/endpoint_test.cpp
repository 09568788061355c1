/*
 * Runs one table of texts through Endpoint::Parse, which must take or refuse each as its row says;
 * an accepted text must give its host and port and come back unchanged from ToString.
 */
#include "engine/services/realtime/protocol/endpoint.h"

#include <gtest/gtest.h>

namespace engine::realtime {
namespace {

TEST(Endpoint, ParsesHostAndPort) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    std::uint16_t port;
  };
  for (const Case& c : {Case{"127.0.0.1:0", true, "127.0.0.1", 0}, Case{"play.example-1.org:65535", true, "play.example-1.org", 65535},
                        Case{"localhost:5055", true, "localhost", 5055}, Case{"host:65536", false, "", 0},
                        Case{":5055", false, "", 0}, Case{"host:", false, "", 0}, Case{"host", false, "", 0},
                        Case{"host:5x", false, "", 0}, Case{"host:-1", false, "", 0}, Case{"ho st:1", false, "", 0},
                        Case{"host:+1", false, "", 0}, Case{"a;rm -rf:1", false, "", 0}}) {
    auto e = Endpoint::Parse(c.text);
    ASSERT_EQ(e.has_value(), c.ok) << c.text;
    // A refused text yields no endpoint, so the host and port in its row are fillers.
    if (!e) continue;
    EXPECT_EQ(e->host, c.host);
    EXPECT_EQ(e->port, c.port);
    EXPECT_EQ(e->ToString(), c.text);
  }
}

}  // namespace
}  // namespace engine::realtime
