/*
 * Checks Sha256 against known digests in one call, then checks that the same bytes given to Add in
 * two pieces end in the digest Of returns.
 */
#include "server/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace game::server {
namespace {

// High half of the byte first, so 0x0a becomes "0a" and the text compares directly with the
// published lowercase digests.
std::string Hex(const Sha256::Digest& d) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : d) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::string HashOf(const std::string& text) {
  return Hex(Sha256::Of({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
}

// The standard's own examples, plus lengths around the padding boundary.
TEST(Sha256, StandardVectors) {
  struct Case {
    std::string input, digest;
  };
  // Padding adds at least 9 bytes: 56 bytes no longer fit one 64-byte block, and the million is
  // exactly 15625 blocks, so its padding takes a block of its own.
  for (const Case& c : {
           Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
           Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
           Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
           Case{"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopq"
                "rstnopqrstu",
                "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
           Case{std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
       }) {
    EXPECT_EQ(HashOf(c.input), c.digest) << c.input.size() << " bytes";
  }
}

TEST(Sha256, PiecesHashLikeTheWhole) {
  std::string text(200, 'x');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  // Cut 0 makes the first piece empty, 63 to 65 straddle a full block, and 199 leaves a single
  // byte for the second.
  for (std::size_t cut : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 199u}) {
    Sha256 h;
    h.Add({reinterpret_cast<const std::uint8_t*>(text.data()), cut});
    h.Add({reinterpret_cast<const std::uint8_t*>(text.data()) + cut, text.size() - cut});
    EXPECT_EQ(Hex(h.Finish()), HashOf(text)) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace game::server
