/*
 * Checks that PngFile returns exactly the pixels it was given, through a file and through memory,
 * and that it refuses bad input without a picture. The damaged cases are made from one good
 * encoding, written to disk and tried through both Read and Decode. Each refused Read must log one
 * line naming the file.
 */
#include "engine/platform/png_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include "support/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"


namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

// Every pixel different, alpha from clear to opaque, so a flip, a swap of
// channels or a lost alpha shows.
Image TestPicture() {
  Image image(7, 5);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 36);
      p[1] = static_cast<std::uint8_t>(y * 60);
      p[2] = static_cast<std::uint8_t>(255 - x * y * 7);
      // The pixel's index times 7, at most 34 * 7 = 238. It does not wrap, so alpha alone tells
      // all 35 pixels apart.
      p[3] = static_cast<std::uint8_t>((x + y * image.width) * 7);
    }
  }
  return image;
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before a test reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// A well-formed picture in another format: it has to be refused for not being a PNG, not for
// damage.
std::vector<std::uint8_t> Bmp(const fs::path& scratch) {
  const Image image = TestPicture();
  stbi_write_bmp(scratch.c_str(), image.width, image.height, 4, image.rgba.data());
  const std::string bytes = testing_support::ReadAll(scratch);
  return {bytes.begin(), bytes.end()};
}

TEST(PngFileTest, PicturesRoundTripThroughFilesAndMemory) {
  TempDir folder;
  const Image picture = TestPicture();
  const fs::path file = folder.path() / "photo.png";
  ASSERT_TRUE(PngFile::Write(file, picture));
  std::optional<Image> read = PngFile::Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 7);
  EXPECT_EQ(read->height, 5);
  EXPECT_EQ(read->rgba, picture.rgba);

  std::optional<Image> decoded = PngFile::Decode(PngFile::Encode(picture));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, picture.rgba);
}

TEST(PngFileTest, BadFilesGiveNoPictureAndALogLine) {
  TempDir folder;
  const std::vector<std::uint8_t> good = PngFile::Encode(TestPicture());
  // Keeps the first n bytes: 8 are the signature alone, 33 add the whole IHDR chunk.
  auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + n); };
  std::vector<std::uint8_t> random(4096);
  // The fixed seed gives the same bytes in every run.
  std::mt19937 rng(7);
  for (auto& b : random) b = static_cast<std::uint8_t>(rng());
  std::vector<std::uint8_t> huge = good;  // IHDR claims 100000 x 100000 (the checksum is not checked)
  // Width starts at byte 16 and height at byte 20, both big-endian: 0x000186a0 is 100000.
  for (int field : {16, 20}) {
    const std::uint8_t bigEndian[4] = {0x00, 0x01, 0x86, 0xa0};
    std::copy(std::begin(bigEndian), std::end(bigEndian), huge.begin() + field);
  }

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty.png", {}},
      {"random.png", random},
      {"signature.png", cut(8)},
      {"header.png", cut(33)},
      {"half.png", cut(good.size() / 2)},
      {"bitmap.png", Bmp(folder.path() / "scratch.bmp")},
      {"huge.png", huge},
  };
  for (const Case& c : cases) {
    const fs::path file = folder.path() / c.name;
    WriteBytes(file, c.bytes);
    LogCapture log;
    EXPECT_EQ(PngFile::Read(file), std::nullopt) << c.name;
    // Counted before Decode runs, so the one line is Read's own.
    EXPECT_EQ(log.Count("no picture from " + file.string()), 1) << c.name;
    EXPECT_EQ(PngFile::Decode(c.bytes), std::nullopt) << c.name;
  }
  // A pipe is refused at once: reading it would wait for a writer.
  const fs::path pipe = folder.path() / "pipe.png";
  // No process opens the other end, so a plain open for reading would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& file : {folder.path() / "missing.png", folder.path(), pipe}) {
    LogCapture log;
    EXPECT_EQ(PngFile::Read(file), std::nullopt) << file;
    EXPECT_EQ(log.Count("no picture from " + file.string()), 1) << file;
  }
  LogCapture log;
  PngFile::Read(pipe);
  EXPECT_TRUE(log.Contains(pipe.string() + ": not a regular file"));
}

TEST(PngFileTest, InconsistentImagesAreNotWritten) {
  TempDir folder;
  Image shortRows = TestPicture();
  // Leaves 139 bytes where 7 x 5 pixels need 140.
  shortRows.rgba.pop_back();
  for (const Image& image : {Image(), Image(0, 3), shortRows}) {
    LogCapture log;
    EXPECT_TRUE(PngFile::Encode(image).empty());
    EXPECT_FALSE(PngFile::Write(folder.path() / "bad.png", image));
    // One line from Encode and one from Write.
    EXPECT_EQ(log.Count("cannot encode"), 2);
  }
  // Write has to refuse before it creates the file, or an empty one would be left behind.
  EXPECT_FALSE(fs::exists(folder.path() / "bad.png"));
}

}  // namespace
}  // namespace engine
