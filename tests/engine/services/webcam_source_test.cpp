// Against the kernel's virtual video driver (vivid) where it is loaded;
// skipped where it is not (`modprobe vivid` as root brings it).
#include "engine/services/webcam_source.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Horizontal colour bars, white at the top and black at the bottom, so a
// picture upside down shows.
void HorizontalBars(const fs::path& device) {
  const int fd = open(device.c_str(), O_RDWR | O_NONBLOCK);
  v4l2_control pattern{V4L2_CID_TEST_PATTERN, 3};
  ioctl(fd, VIDIOC_S_CTRL, &pattern);
  close(fd);
}

TEST(WebcamSource, FramesArriveUprightAtTheDevicesSize) {
  const fs::path device = WebcamSource::Find("vivid");
  if (device.empty()) GTEST_SKIP() << "no vivid device here";
  HorizontalBars(device);
  std::unique_ptr<WebcamSource> webcam = WebcamSource::Open(device);
  ASSERT_TRUE(webcam);
  EXPECT_GT(webcam->frameWidth(), 0);
  EXPECT_LE(webcam->frameWidth(), WebcamSource::kMaxWidth);
  EXPECT_LE(webcam->frameHeight(), WebcamSource::kMaxHeight);
  ASSERT_TRUE(webcam->Start());
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (webcam->frameNumber() == 0 && std::chrono::steady_clock::now() < end) {
    webcam->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(webcam->frameNumber(), 0u);
  const Image& frame = webcam->frame();
  EXPECT_EQ(frame.width, webcam->frameWidth());
  EXPECT_EQ(frame.height, webcam->frameHeight());
  const std::uint8_t* top = frame.Pixel(frame.width * 3 / 4, frame.height / 20);
  const std::uint8_t* bottom = frame.Pixel(frame.width * 3 / 4, frame.height - 1 - frame.height / 20);
  EXPECT_GT(top[0] + top[1] + top[2], 600);
  EXPECT_LT(bottom[0] + bottom[1] + bottom[2], 100);
  webcam->Stop();
  EXPECT_FALSE(webcam->Playing());
  ASSERT_TRUE(webcam->Start());  // again, as the editor does on each visit
}

TEST(WebcamSource, WhatIsNoCaptureDeviceDoesNotOpen) {
  EXPECT_FALSE(WebcamSource::Open("/dev/null"));
  EXPECT_FALSE(WebcamSource::Open("/nonexistent/video0"));
  EXPECT_TRUE(WebcamSource::Find("no such driver").empty());
}

}  // namespace
}  // namespace engine
