// The two Noto faces of the UI: Latin (French, English, Spanish) and Thai.
// Each face is opened once per pixel size. A face whose file is missing is
// logged once and the other one draws in its place.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

struct _TTF_Font;

namespace engine {

enum class FontFace { Latin, Thai };

struct FontMetrics {
  int ascent = 0;   // pixels above the baseline
  int descent = 0;  // pixels below the baseline, positive
  int lineSkip = 0;
  int height() const { return ascent + descent; }
};

class FontSet {
 public:
  static constexpr const char* kLatinPath = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  static constexpr const char* kThaiPath = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";
  static constexpr int kMaxSize = 512;

  explicit FontSet(std::string latinPath = kLatinPath, std::string thaiPath = kThaiPath);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The face that draws what asks for `wanted`: itself when its file opened,
  // else the other one; none when neither did.
  std::optional<FontFace> Resolve(FontFace wanted) const;
  bool Provides(FontFace face, char32_t c);
  // The face at a pixel size (clamped to 1..kMaxSize); null when it cannot open.
  _TTF_Font* Get(FontFace face, int size);
  FontMetrics Metrics(FontFace face, int size);

 private:
  struct File {
    std::string path;
    bool ok = false;
  };
  _TTF_Font* OpenAt(FontFace face, int size);

  File files_[2];
  std::map<std::pair<int, int>, _TTF_Font*> open_;
  bool ttfReady_ = false;
};

}  // namespace engine
