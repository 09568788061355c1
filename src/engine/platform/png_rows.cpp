/*
 * Decodes a PNG through libpng into RGBA rows passed to a callback. The constructor reads the
 * header and sets up the conversions, and Read then pulls the pixels, so a failed header leaves
 * Read nothing to do. libpng reports errors by jumping: OnError keeps the message in the Decoder
 * and jumps back into whichever helper called setjmp last, which returns false. The class turns
 * that into problem_, and from then on ok() is false.
 */
#include "engine/platform/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace engine {

struct PngRows::Decoder {
  explicit Decoder(FileReader& f) : file(f) {}
  // libpng accepts null here, so this also works when creating either struct failed.
  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  FileReader& file;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char error[160] = "";
};

namespace {

using Decoder = PngRows::Decoder;

void OnError(png_structp png, png_const_charp message) {
  auto* d = static_cast<Decoder*>(png_get_error_ptr(png));
  std::snprintf(d->error, sizeof d->error, "%s", message);
  // The target must be a frame still running, which is why each helper calls setjmp itself before
  // its first libpng call.
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep data, std::size_t length) {
  auto* d = static_cast<Decoder*>(png_get_io_ptr(png));
  if (d->file.Read(data, length) != length) png_error(png, "the file ends early");
}

// The three functions below hold libpng's jump back on an error: nothing with
// a destructor may live in their frames.

bool ReadHeader(Decoder& d, png_uint_32& width, png_uint_32& height, bool& interlaced) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_read_fn(d.png, &d, OnRead);
  // The caller has already consumed the 8 signature bytes; without this libpng would look for them
  // in the header chunk.
  png_set_sig_bytes(d.png, 8);
  png_set_crc_action(d.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_read_info(d.png, d.info);
  int depth = 0, type = 0, interlace = 0;
  png_get_IHDR(d.png, d.info, &width, &height, &depth, &type, &interlace, nullptr, nullptr);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
  if (png_get_valid(d.png, d.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(d.png);
  if (depth == 16) png_set_strip_16(d.png);
  if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(d.png);
  // Adds opaque alpha to pictures that have none; existing alpha is kept.
  png_set_filler(d.png, 0xFF, PNG_FILLER_AFTER);
  // Gives 7 passes for an interlaced picture, 1 otherwise. It must precede png_read_update_info,
  // which fixes the row layout.
  interlaced = png_set_interlace_handling(d.png) > 1;
  png_read_update_info(d.png, d.info);
  // The buffers in Read are sized on 4 bytes a pixel, so a row of 100 pixels must be exactly 400
  // bytes.
  if (png_get_rowbytes(d.png, d.info) != static_cast<std::size_t>(width) * 4) png_error(d.png, "unexpected layout");
  return true;
}

bool ReadRows(Decoder& d, std::uint8_t* buffer, png_uint_32 height,
              const std::function<void(const std::uint8_t*)>& row) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(d.png, buffer, nullptr);
    // The buffer is reused, so a row's bytes last only for the duration of the call.
    row(buffer);
  }
  return true;
}

bool ReadWhole(Decoder& d, png_bytepp rows) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_read_image(d.png, rows);
  return true;
}

}  // namespace

// libpng keeps the Decoder's address, so it lives on the heap and stays put.
PngRows::PngRows(FileReader& file) : decoder_(std::make_unique<Decoder>(file)) {
  Decoder& d = *decoder_;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnError, OnWarning);
  if (d.png) d.info = png_create_info_struct(d.png);
  if (!d.info) {
    problem_ = "out of memory";
    return;
  }
  png_uint_32 width = 0, height = 0;
  if (!ReadHeader(d, width, height, interlaced_)) {
    problem_ = std::string("damaged PNG (") + d.error + ")";
    return;
  }
  // libpng refuses sides over a million, so they fit.
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
}

// Defined here because unique_ptr needs the complete Decoder to delete it.
PngRows::~PngRows() = default;

bool PngRows::Read(const std::function<void(const std::uint8_t*)>& row) {
  if (!ok()) return false;
  Decoder& d = *decoder_;
  // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, too much for an int.
  const auto width = static_cast<std::size_t>(width_), height = static_cast<std::size_t>(height_);
  bool done = false;
  if (interlaced_) {
    // Each pass fills rows across the whole picture.
    std::vector<std::uint8_t> pixels(width * height * 4);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y) rows[y] = &pixels[y * width * 4];
    done = ReadWhole(d, rows.data());
    // A damaged interlaced picture gives no rows, while a plain one may have given some before
    // failing.
    if (done)
      for (png_bytep r : rows) row(r);
  } else {
    std::vector<std::uint8_t> buffer(width * 4);
    done = ReadRows(d, buffer.data(), static_cast<png_uint_32>(height), row);
  }
  if (!done) problem_ = std::string("damaged PNG (") + d.error + ")";
  return done;
}

}  // namespace engine
