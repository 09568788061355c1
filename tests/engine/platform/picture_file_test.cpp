/*
 * Checks PictureFile's reading of PNG and JPEG files, its size limit and its refusals. PNGs are
 * built in two ways: plain ones by the shared helpers, and one of each storage kind through
 * WritePngOfKind, which packs computed samples and hands them to libpng. WholeDecoding then reads
 * the same file with stb, so expected pixels come from a second decoder and not from a table. The
 * refusal cases damage the bytes of good files or use no picture at all, and look for the file's
 * name in the log.
 */
#include "engine/platform/picture_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stb_image.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/log_capture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::Quarters;
using testing_support::Reduced;
using testing_support::TempDir;

// One way of storing a PNG's pixels.
struct PngKind {
  const char* name;
  int type;
  // Bits in one sample, or in one palette index for the palette type.
  int depth;
  bool transparentValue = false;  // a tRNS chunk
  bool interlaced = false;
};

// Sample s of the pixel (x, y), for a channel or a palette index.
unsigned Sample(int x, int y, int s, int depth) {
  // Depends on nothing but its arguments, so WriteRows can ask again for the samples of pixel (0,
  // 0) and get what PackedRows stored. At depth 8 that pixel's three samples are 0, 105 and 210.
  const unsigned v = static_cast<unsigned>(x * 7919 + y * 104729 + s * 31337);
  return depth == 16 ? v & 0xFFFF : v % (1u << depth);
}

// Samples stored for each pixel. Gray and palette both fall to the default: a palette pixel is a
// single index, not three colours.
int Samples(int type) {
  switch (type) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGBA: return 4;
    default: return 1;
  }
}

// Rows packed as the file stores them: big-endian 16-bit samples, samples
// under 8 bits packed from the high bit.
std::vector<std::vector<png_byte>> PackedRows(const PngKind& kind, int width, int height) {
  const int samples = Samples(kind.type);
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::vector<png_byte>& row = rows[static_cast<std::size_t>(y)];
    // Each row starts on a byte of its own, so its bits are rounded up: 13 pixels at depth 2 take
    // 26 bits, hence 4 bytes. The zero fill is needed because samples under 16 bits are ORed in.
    row.assign(static_cast<std::size_t>((width * samples * kind.depth + 7) / 8), 0);
    for (int i = 0; i < width * samples; ++i) {
      const unsigned v = Sample(i / samples, y, i % samples, kind.depth);
      if (kind.depth == 16) {
        row[static_cast<std::size_t>(2 * i)] = static_cast<png_byte>(v >> 8);
        row[static_cast<std::size_t>(2 * i + 1)] = static_cast<png_byte>(v);
      } else {
        const int bit = i * kind.depth;
        // At depth 2, sample 5 starts at bit 10: byte 1, two bits in, so it is shifted left by 8 -
        // 2 - 2 = 4. At depth 8 the shift is 0 and the sample fills its byte.
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<png_byte>(v << (8 - kind.depth - bit % 8));
      }
    }
  }
  return rows;
}

// libpng jumps back here on an error: nothing with a destructor in this frame.
bool WriteRows(FILE* file, const PngKind& kind, int width, int height, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // If png is null, info is null too, and the test ends before setjmp touches png. With no error
  // handler of our own, a later libpng error lands here with a nonzero value, and both structs are
  // freed on that path as well.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kind.depth, kind.type,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  png_byte alphas[256];
  png_color_16 transparent{};
  if (kind.type == PNG_COLOR_TYPE_PALETTE) {
    // One entry for each value an index of this depth can hold, 16 at depth 4, so no index in the
    // rows points past the palette.
    const int entries = 1 << kind.depth;
    for (int i = 0; i < entries; ++i) {
      // The casts keep the low byte, so entries past the range wrap round: alpha 5 * 53 = 265
      // becomes 9.
      palette[i] = {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11), static_cast<png_byte>(i * 5)};
      alphas[i] = static_cast<png_byte>(i * 53);
    }
    png_set_PLTE(png, info, palette, entries);
    if (kind.transparentValue) png_set_tRNS(png, info, alphas, entries, nullptr);
  } else if (kind.transparentValue) {
    // The colour of pixel (0, 0), which so reads as transparent.
    transparent.gray = static_cast<png_uint_16>(Sample(0, 0, 0, kind.depth));
    // Gray pictures use the gray field and RGB ones the three colours. Filling both lets one
    // struct serve either type.
    transparent.red = transparent.gray;
    transparent.green = static_cast<png_uint_16>(Sample(0, 0, 1, kind.depth));
    transparent.blue = static_cast<png_uint_16>(Sample(0, 0, 2, kind.depth));
    png_set_tRNS(png, info, nullptr, 0, &transparent);
  }
  png_write_info(png, info);
  // Takes whole rows for interlaced files too: libpng makes the Adam7 passes itself.
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// stb's decoding of the whole file, as RGBA.
std::optional<Image> WholeDecoding(const fs::path& path) {
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which gives the copy below
  // its size. Samples of 16 bits come back as 8, so the 16-bit kinds are compared at 8 bits.
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) return std::nullopt;
  Image image(width, height);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

// The vectors live here and not in WriteRows, whose frame a libpng error jumps back into. The
// pointers refer into the rows, which must stay unchanged until the writing is done.
bool WritePngOfKind(const fs::path& path, const PngKind& kind, int width, int height) {
  std::vector<std::vector<png_byte>> rows = PackedRows(kind, width, height);
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = WriteRows(file, kind, width, height, pointers.data());
  // The close stands first so that it happens even when the writing failed. A failed close counts
  // as failure too, since buffered bytes may not have reached the disk.
  return std::fclose(file) == 0 && written;
}

// The limit of 2048 exceeds both pictures, so their sizes must come back unchanged. JPEG loses
// detail, so the colours are judged by quarter and not byte by byte.
TEST(PictureFile, ReadsPngAndJpegUpright) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "a.png", Quarters(40, 30)));
  ASSERT_TRUE(testing_support::WriteJpeg(dir.path() / "b.JPG", Quarters(64, 48)));
  std::optional<Image> png = PictureFile::Read(dir.path() / "a.png", 2048);
  std::optional<Image> jpeg = PictureFile::Read(dir.path() / "b.JPG", 2048);
  ASSERT_TRUE(png && jpeg);
  EXPECT_EQ(png->width, 40);
  EXPECT_EQ(png->height, 30);
  EXPECT_EQ(jpeg->width, 64);
  EXPECT_EQ(jpeg->height, 48);
  EXPECT_TRUE(testing_support::IsUprightQuarters(*png));
  EXPECT_TRUE(testing_support::IsUprightQuarters(*jpeg));
}

// Every kind of PNG reads to the pixels another decoder gives for the whole
// picture, and reduces as that whole picture would.
TEST(PictureFile, ReadsEveryKindOfPngAsAWholeDecodingDoes) {
  const PngKind kinds[] = {
      {"gray1", PNG_COLOR_TYPE_GRAY, 1},
      {"gray4", PNG_COLOR_TYPE_GRAY, 4},
      {"gray8-trns", PNG_COLOR_TYPE_GRAY, 8, true},
      {"gray16", PNG_COLOR_TYPE_GRAY, 16},
      {"gray-alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"gray-alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
      {"rgb8", PNG_COLOR_TYPE_RGB, 8},
      {"rgb8-trns", PNG_COLOR_TYPE_RGB, 8, true},
      {"rgb16-trns", PNG_COLOR_TYPE_RGB, 16, true},
      {"rgba8", PNG_COLOR_TYPE_RGBA, 8},
      {"rgba16", PNG_COLOR_TYPE_RGBA, 16},
      {"palette2", PNG_COLOR_TYPE_PALETTE, 2},
      {"palette8-trns", PNG_COLOR_TYPE_PALETTE, 8, true},
      {"rgba8-interlaced", PNG_COLOR_TYPE_RGBA, 8, false, true},
      {"palette4-interlaced", PNG_COLOR_TYPE_PALETTE, 4, true, true},
  };
  TempDir dir;
  for (const PngKind& kind : kinds) {
    const fs::path path = dir.path() / (std::string(kind.name) + ".png");
    // A width of 13 makes rows of 1, 2 and 4 bit samples end inside a byte, so a reader that
    // mishandles the padding shows.
    ASSERT_TRUE(WritePngOfKind(path, kind, 13, 11)) << kind.name;
    std::optional<Image> whole = WholeDecoding(path);
    // The limit equals the long side, so nothing is reduced and the pixels can be compared
    // exactly.
    std::optional<Image> read = PictureFile::Read(path, 13);
    std::optional<Image> reduced = PictureFile::Read(path, 5);
    ASSERT_TRUE(whole && read && reduced) << kind.name;
    EXPECT_EQ(read->width, 13) << kind.name;
    EXPECT_EQ(read->height, 11) << kind.name;
    EXPECT_EQ(read->rgba, whole->rgba) << kind.name;
    EXPECT_EQ(reduced->width, 5) << kind.name;
    // The expected picture is the whole decoding put through the reducer, so any difference comes
    // from how the file was read or its rows handed on.
    EXPECT_EQ(reduced->rgba, Reduced(*whole, 5).rgba) << kind.name;
  }
}

TEST(PictureFile, RefusesWhatIsNotAUsablePicture) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "good.png", Quarters(4, 4)));
  std::string png = testing_support::ReadAll(dir.path() / "good.png");
  Image noise(64, 64);
  // Scattered values in a larger picture make a longer file than the 4 x 4 one, so that two thirds
  // of it reaches past the header.
  for (std::size_t i = 0; i < noise.rgba.size(); ++i) noise.rgba[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "noise.png", noise));
  const std::string noisy = testing_support::ReadAll(dir.path() / "noise.png");
  // The IHDR's width and height (bytes 16 to 23) claim 10000 x 10000; the
  // checksum is not what is checked first.
  std::string huge = png;
  const unsigned char side[4] = {0x00, 0x00, 0x27, 0x10};
  for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<char>(side[i]);
  // The signature and the IHDR chunk take 33 bytes, so the cut at 40 leaves a good header and 7
  // bytes of the next chunk. The JPEG case has the opening bytes of a real file and nothing usable
  // after them.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty.png", ""},
      {"text.jpg", "not a picture at all"},
      {"cut.png", png.substr(0, 40)},
      {"cut-in-rows.png", noisy.substr(0, noisy.size() * 2 / 3)},
      {"huge.png", huge},
      {"jpeg-head.jpg", std::string("\xFF\xD8\xFF\xE0garbage", 11)},
  };
  for (const auto& [name, bytes] : cases) {
    testing_support::WriteAll(dir.path() / name, bytes);
    // Made anew for each case, so a line about an earlier file cannot satisfy the check.
    testing_support::LogCapture log;
    EXPECT_FALSE(PictureFile::Read(dir.path() / name, 64)) << name;
    EXPECT_TRUE(log.Contains(name)) << name;
  }
  testing_support::LogCapture log;
  EXPECT_FALSE(PictureFile::Read(dir.path() / "missing.png", 64));
  EXPECT_FALSE(PictureFile::Read(dir.path(), 64));  // a folder
  EXPECT_TRUE(log.Contains("missing.png"));
}

TEST(PictureFile, KnowsPictureNames) {
  // Case does not matter, but only the last extension counts, and a name that is nothing but
  // ".png" has none.
  const std::pair<const char*, bool> cases[] = {{"a.png", true},      {"a.PNG", true},  {"a.jpg", true},
                                                {"a.JpEg", true},     {"a.gif", false}, {"png", false},
                                                {"a.png.txt", false}, {".png", false}};
  for (const auto& [name, picture] : cases) EXPECT_EQ(PictureFile::HasPictureName(name), picture) << name;
}

}  // namespace
}  // namespace engine
