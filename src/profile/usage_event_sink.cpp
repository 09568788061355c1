/*
 * Turns a usage event into one JSON line and appends it to a file. Line builds the text, with the
 * name and each key and value quoted by AppendQuoted. Send opens the file anew for each event,
 * writes until the line is out and cuts the file back if only a part went in; a failure ends in a
 * warning, not in a result for the caller.
 */
#include "profile/usage_event_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/errno_text.h"

namespace game {

namespace {

void AppendQuoted(std::string& out, const std::string& s) {
  out += '"';
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      // Bytes that are not UTF-8 would make the line unreadable as JSON.
      const std::size_t n = engine::Utf8::SequenceLength(s, i);
      // Only this byte is replaced, and decoding tries again at the next one.
      if (n == 0) {
        out += "\\ufffd";
      } else {
        out.append(s, i, n);
        // The loop's own increment covers the last byte: a three-byte sequence adds 2 here.
        i += n - 1;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace

std::string UsageEventSink::Line(const std::string& name, const Params& params) {
  std::string out = "{\"event\":";
  AppendQuoted(out, name);
  out += ",\"params\":{";
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i > 0) out += ',';
    AppendQuoted(out, params[i].first);
    out += ':';
    AppendQuoted(out, params[i].second);
  }
  out += "}}\n";
  return out;
}

void UsageEventSink::Send(const std::string& name, const Params& params) const {
  const std::string line = Line(name, params);
  auto fail = [&](const std::string& why) {
    engine::Log::Warning("usage event ", name, " not recorded in ", file_.string(), ": ", why);
  };
  struct stat st;
  // A failed stat is let through, since the file may not exist yet and open creates it.
  if (stat(file_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail("not a regular file");
  // Without blocking: a pipe put in its place meanwhile would wait for a reader.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return fail(engine::ErrnoText());
  // Checks what was really opened, as the path may have changed since stat. It also refreshes
  // st_size, the length before this event, to which a partial line is cut back.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  std::size_t done = 0;
  std::string why;
  while (done < line.size()) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    // A signal interrupted the call before any byte was written, so the same part is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = n < 0 ? engine::ErrnoText() : "nothing written";
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // A part of a line would join the next event into one unreadable line.
  if (done > 0 && done < line.size() && ftruncate(fd, st.st_size) != 0)
    why += "; the part written stays: " + engine::ErrnoText();
  ::close(fd);
  if (!why.empty()) fail(why);
}

}  // namespace game
