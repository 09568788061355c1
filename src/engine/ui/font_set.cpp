/*
 * Opens SDL_ttf fonts for two faces and keeps them by face and pixel size. The constructor probes
 * both files, and the outcome decides which face Resolve picks from then on. Get passes through
 * Resolve for the substitution, then through OpenAt, which fills the cache, and Metrics builds on
 * Get. The set owns the fonts it returns, so callers must not close them or use them after it is
 * gone.
 */
#include "engine/ui/font_set.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
// Size at which a face is opened to test its file and ask about glyphs.
constexpr int kProbeSize = 16;

int Index(FontFace face) { return face == FontFace::Thai ? 1 : 0; }
FontFace Other(FontFace face) { return face == FontFace::Thai ? FontFace::Latin : FontFace::Thai; }
}  // namespace

FontSet::FontSet(std::string latinPath, std::string thaiPath) {
  files_[0].path = std::move(latinPath);
  files_[1].path = std::move(thaiPath);
  if (TTF_Init() != 0) {
    Log::Error("text: the font library did not start: ", TTF_GetError());
    return;
  }
  ttfReady_ = true;
  for (FontFace face : {FontFace::Latin, FontFace::Thai}) {
    File& f = files_[Index(face)];
    // OpenAt refuses a face that is not marked ok, so the flag is raised for the probe and lowered
    // again if it fails.
    f.ok = true;
    if (!OpenAt(face, kProbeSize)) {
      f.ok = false;
      Log::Error("text: font missing or unreadable: ", f.path, " (", TTF_GetError(), ")");
    }
  }
  if (!files_[0].ok && !files_[1].ok)
    Log::Error("text: no font could be opened; texts are not drawn");
  else if (!files_[0].ok || !files_[1].ok)
    Log::Error("text: ", files_[0].ok ? files_[0].path : files_[1].path, " draws every text in place of the missing face");
}

FontSet::~FontSet() {
  // SDL_ttf needs its fonts closed before TTF_Quit.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  open_.clear();
  if (ttfReady_) TTF_Quit();
}

std::optional<FontFace> FontSet::Resolve(FontFace wanted) const {
  if (files_[Index(wanted)].ok) return wanted;
  if (files_[Index(Other(wanted))].ok) return Other(wanted);
  return std::nullopt;
}

_TTF_Font* FontSet::OpenAt(FontFace face, int size) {
  const auto key = std::make_pair(Index(face), size);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const File& f = files_[Index(face)];
  if (!ttfReady_ || !f.ok) return nullptr;
  TTF_Font* font = TTF_OpenFont(f.path.c_str(), size);
  if (!font) return nullptr;
  // HarfBuzz needs the script to pick Thai shaping (mark stacking).
  TTF_SetFontScriptName(font, face == FontFace::Thai ? "Thai" : "Latn");
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_[key] = font;
  return font;
}

_TTF_Font* FontSet::Get(FontFace face, int size) {
  auto resolved = Resolve(face);
  if (!resolved) return nullptr;
  return OpenAt(*resolved, std::clamp(size, 1, kMaxSize));
}

// Asks this very face, without the substitution of Get, so a missing face provides nothing. The
// glyphs in a file do not depend on the size, hence the probe font.
bool FontSet::Provides(FontFace face, char32_t c) {
  if (!files_[Index(face)].ok) return false;
  TTF_Font* font = OpenAt(face, kProbeSize);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

FontMetrics FontSet::Metrics(FontFace face, int size) {
  FontMetrics m;
  if (TTF_Font* font = Get(face, size)) {
    m.ascent = TTF_FontAscent(font);
    // SDL_ttf reports the descent as negative below the baseline: -5 becomes 5.
    m.descent = -TTF_FontDescent(font);
    m.lineSkip = TTF_FontLineSkip(font);
  }
  return m;
}

}  // namespace engine
