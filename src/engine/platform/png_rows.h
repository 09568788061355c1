// A PNG picture decoded a row at a time as 8-bit RGBA (16-bit channels keep
// their high byte), so a large picture need not be whole in memory; only an
// interlaced one is decoded whole first. Checksums are not held against a
// picture, as the other PNG reader does not.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/file_reader.h"

namespace engine {

class PngRows {
 public:
  // Reads the header from `file`, which is read from just past the PNG
  // signature and must outlive this.
  explicit PngRows(FileReader& file);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // False, with the reason in problem(), when the header is damaged.
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Gives each row from the top to `row`, once. False, with the reason in
  // problem(), when the picture is damaged or cut short.
  bool Read(const std::function<void(const std::uint8_t* rgba)>& row);

  struct Decoder;  // libpng's state, known only to the source

 private:
  std::unique_ptr<Decoder> decoder_;
  std::string problem_;
  int width_ = 0;
  int height_ = 0;
  bool interlaced_ = false;
};

}  // namespace engine
