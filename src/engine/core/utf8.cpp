/*
 * Converts between UTF-8 bytes and code points, and measures single sequences. Decode and
 * SequenceLength apply the same tests for overlong forms, surrogates and the upper limit, but
 * Decode substitutes U+FFFD where SequenceLength returns 0. Append does the encoding for Encode
 * and makes the same substitution for code points that UTF-8 cannot carry.
 */
#include "engine/core/utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  // One byte yields at most one code point, so this never has to grow.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    // The smallest value that needs this length; anything below it is an overlong form. C0 80
    // gives 0, under 0x80, and becomes one U+FFFD.
    char32_t minimum = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, minimum = 0x10000;
    } else {
      // A stray continuation byte, or a lead of F8 and above, costs one byte.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || !Continuation(static_cast<unsigned char>(text[i + k]))) {
        ok = false;
        // Only the valid continuation bytes are consumed, so the byte that broke the sequence is
        // decoded afresh: E2 82 41 gives U+FFFD, then 'A'.
        extra = k - 1;
        break;
      }
      // E2 82 AC builds 0x2, 0x82, then 0x20AC.
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (!ok || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

void Utf8::Append(std::string& out, char32_t c) {
  // Replaced before the length is chosen, so the substitute takes the three-byte branch.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c);
  return out;
}

// The caller must pass i below text.size(), as the lead byte is read without a check.
std::size_t Utf8::SequenceLength(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  struct Form {
    unsigned char mask, lead;
    std::size_t length;
    unsigned min;
  };
  static constexpr Form kForms[] = {
      {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  for (const Form& form : kForms) {
    if ((byte(i) & form.mask) != form.lead) continue;
    if (i + form.length > text.size()) return 0;
    // The inverted mask leaves the payload bits of the lead byte, such as 0x1F for a two-byte
    // form.
    unsigned code = byte(i) & static_cast<unsigned char>(~form.mask);
    for (std::size_t k = 1; k < form.length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return 0;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < form.min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return form.length;
  }
  return 0;
}

}  // namespace engine
