/*
 * Cuts text into runs by font face, then measures and draws each run with SDL_ttf. Shape chooses
 * faces character by character, and Width caches what it measures because layout asks for the same
 * strings repeatedly. Render converts a surface to white with alpha and finds its baseline, which
 * needs extra work when the ink outgrows the font's height.
 */
#include "engine/ui/text_shaper.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/thai_breaker.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {
constexpr std::size_t kMaxCachedWidths = 8192;

// Characters that belong to no script: they join the run they are in.
bool Neutral(char32_t c) {
  // All of ASCII but the letters, so digits count as neutral along with spaces and punctuation.
  if (c < 0x80) return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
  return (c >= 0x00A0 && c <= 0x00BF) || (c >= 0x0300 && c <= 0x036F) || (c >= 0x2000 && c <= 0x206F);
}

bool AllSpaces(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// First row holding ink in columns [x0, x1) of a surface, or -1.
int FirstInkRow(const SDL_Surface* s, int x0, int x1) {
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which may be more than the width needs. Blended surfaces are
    // 32-bit ARGB, with alpha in the top byte.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x)
      if ((row[x] >> 24) != 0) return y;
  }
  return -1;
}
}  // namespace

FontFace TextShaper::FaceFor(char32_t c, const FontFace* current) {
  const FontFace preferred = ThaiBreaker::IsThai(c) ? FontFace::Thai : FontFace::Latin;
  // The "12" in a Thai run stays in the Thai face if that has digits, which avoids splitting the
  // run.
  if (Neutral(c) && current && fonts_.Provides(*current, c)) return *current;
  if (fonts_.Provides(preferred, c)) return preferred;
  const FontFace other = preferred == FontFace::Thai ? FontFace::Latin : FontFace::Thai;
  if (fonts_.Provides(other, c)) return other;
  // Neither face has the character, so the run is at least not broken.
  return current ? *current : preferred;
}

std::vector<TextRun> TextShaper::Shape(std::u32string_view text, int size) {
  std::vector<TextRun> runs;
  const FontFace* current = nullptr;
  FontFace face{};
  for (char32_t c : text) {
    face = FaceFor(c, current);
    if (runs.empty() || runs.back().face != face) runs.push_back(TextRun{{}, face, 0});
    Utf8::Append(runs.back().utf8, c);
    // Taken again after each character, since adding a run may move the others in memory.
    current = &runs.back().face;
  }
  for (TextRun& r : runs) r.width = Width(r.utf8, r.face, size);
  return runs;
}

int TextShaper::Width(const std::string& utf8, FontFace face, int size) {
  if (utf8.empty()) return 0;
  std::string key;
  key.reserve(utf8.size() + 8);
  key.push_back(face == FontFace::Thai ? 'T' : 'L');
  key += std::to_string(size);
  // The colon ends the size, so size 1 with text "2" and size 12 can't yield the same key.
  key.push_back(':');
  key += utf8;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int w = 0, h = 0;
  TTF_Font* font = fonts_.Get(face, size);
  // A failed measurement counts as 0 and is cached like any other.
  if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
  // The whole table is dropped when full, which costs only new measurements.
  if (widths_.size() >= kMaxCachedWidths) widths_.clear();
  widths_.emplace(std::move(key), w);
  return w;
}

int TextShaper::SurfaceBaseline(const TextRun& run, int size, int surfaceHeight) {
  TTF_Font* font = fonts_.Get(run.face, size);
  // The font must not be null here; Render has checked it.
  const int ascent = TTF_FontAscent(font);
  if (surfaceHeight <= TTF_FontHeight(font)) return ascent;
  // Ink reached past the ascent or the descent and SDL_ttf grew the picture
  // without saying on which side. A probe letter that stays inside the
  // font's box, drawn in front of the run, shows how far the rows moved.
  const char* probe = fonts_.Resolve(run.face) == FontFace::Thai ? "\u0E01" : ".";
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* alone = TTF_RenderUTF8_Blended(font, probe, white);
  SDL_Surface* joined = TTF_RenderUTF8_Blended(font, (std::string(probe) + "  " + run.utf8).c_str(), white);
  int shift = 0;
  if (alone && joined) {
    const int a = FirstInkRow(alone, 0, alone->w);
    // Looks only at the columns the probe fills when alone, to leave out the run's own ink. If the
    // probe's ink starts at row 10 alone and 13 joined, the baseline is 3 rows lower.
    const int j = FirstInkRow(joined, 0, alone->w);
    if (a >= 0 && j >= 0) shift = j - a;
  }
  if (alone) SDL_FreeSurface(alone);
  if (joined) SDL_FreeSurface(joined);
  // A probe that did not move down means the growth was below, and the baseline stays at the
  // ascent.
  return ascent + std::max(0, shift);
}

TextShaper::Bitmap TextShaper::Render(const TextRun& run, int size) {
  Bitmap out;
  // Spaces have no ink; their width still counts in the run.
  if (run.utf8.empty() || AllSpaces(run.utf8)) return out;
  TTF_Font* font = fonts_.Get(run.face, size);
  if (!font) return out;  // FontSet has said why
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) {
    Log::Error("text: cannot draw \"", run.utf8, "\": ", TTF_GetError());
    return out;
  }
  out.image = Image(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      std::uint8_t* p = out.image.Pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(row[x] >> 24);
    }
  }
  out.baseline = SurfaceBaseline(run, size, s->h);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace engine
