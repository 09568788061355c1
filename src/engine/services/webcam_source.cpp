/*
 * Captures RGB frames from a V4L2 device through buffers shared with the driver and copies them
 * into an RGBA image. Opening a device settles the format and size but starts no capture. Start()
 * maps the buffers, queues them and turns streaming on; Poll() takes filled buffers, converts them
 * and queues them again; Stop() undoes Start() and leaves the device open, so capture can start
 * again. The buffers circulate between driver and program, and their pixels are read only while
 * the program holds them.
 */
#include "engine/services/webcam_source.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/errno_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kBuffers = 4;

// Repeats a request that a signal interrupted; other errors go back to the caller with errno set.
int Ioctl(int fd, unsigned long request, void* arg) {
  int r;
  do {
    r = v4l2_ioctl(fd, request, arg);
  } while (r < 0 && errno == EINTR);
  return r;
}

bool CanCapture(int fd) {
  v4l2_capability cap{};
  if (Ioctl(fd, VIDIOC_QUERYCAP, &cap) < 0) return false;
  // The general capabilities cover the whole physical device, the device_caps only this node. A
  // webcam may have a second node for metadata, which must not pass as a camera.
  const std::uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
  return (caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING);
}

// /dev/video0, /dev/video1, ... in number order.
std::vector<fs::path> Devices() {
  std::vector<std::pair<int, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it("/dev", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Accepts "video" followed by one to three characters, checked to be digits on the next line;
    // the length limit also keeps std::stoi within range.
    if (name.rfind("video", 0) != 0 || name.size() == 5 || name.size() > 8) continue;
    if (!std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    found.emplace_back(std::stoi(name.substr(5)), it->path());
  }
  // Sorting on the number puts video2 before video10, which sorting by name would not.
  std::sort(found.begin(), found.end());
  std::vector<fs::path> paths;
  for (auto& [n, p] : found) paths.push_back(std::move(p));
  return paths;
}

}  // namespace

// Opens each node just long enough to ask for its driver name, and closes it whether or not it
// matches.
fs::path WebcamSource::Find(std::string_view driver) {
  for (const fs::path& device : Devices()) {
    const int fd = v4l2_open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    v4l2_capability cap{};
    const bool found = Ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0 && CanCapture(fd) &&
                       std::string_view(reinterpret_cast<const char*>(cap.driver)) == driver;
    v4l2_close(fd);
    if (found) return device;
  }
  return {};
}

std::unique_ptr<WebcamSource> WebcamSource::Open() {
  for (const fs::path& device : Devices())
    if (std::unique_ptr<WebcamSource> source = Open(device)) return source;
  Log::Info("camera: no webcam opens");
  return nullptr;
}

std::unique_ptr<WebcamSource> WebcamSource::Open(const fs::path& device) {
  const int fd = v4l2_open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Log::Info("camera: ", device.string(), " does not open (", ErrnoText(), ")");
    return nullptr;
  }
  // Closes the descriptor on each refusal, so it may be used only until the WebcamSource below
  // takes the descriptor over.
  auto refuse = [&](const char* why) -> std::unique_ptr<WebcamSource> {
    Log::Info("camera: ", device.string(), " ", why);
    v4l2_close(fd);
    return nullptr;
  };
  if (!CanCapture(fd)) return refuse("is not a video capture device");
  v4l2_format format{};
  format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (Ioctl(fd, VIDIOC_G_FMT, &format) < 0) return refuse("has no picture format");
  // The device's default size, within the largest we take; libv4l2 converts to RGB.
  format.fmt.pix.width = std::min<std::uint32_t>(format.fmt.pix.width, kMaxWidth);
  format.fmt.pix.height = std::min<std::uint32_t>(format.fmt.pix.height, kMaxHeight);
  format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
  format.fmt.pix.field = V4L2_FIELD_ANY;
  // The driver may succeed and still change the request to something it supports. That is why the
  // pixel format is checked, and the size is read back from the structure below.
  if (Ioctl(fd, VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24)
    return refuse("gives no RGB frames");
  const int width = static_cast<int>(format.fmt.pix.width), height = static_cast<int>(format.fmt.pix.height);
  // Rows may be padded, so the stride can exceed the pixels: a 640-pixel row holds 1920 bytes but
  // may take 2048. A smaller or zero value from the driver is raised to the row's own size.
  const int stride = std::max(static_cast<int>(format.fmt.pix.bytesperline), width * 3);
  if (width <= 0 || height <= 0 || width > kMaxWidth || height > kMaxHeight) return refuse("gives no usable size");
  Log::Info("camera: webcam ", device.string(), " at ", width, " x ", height);
  return std::unique_ptr<WebcamSource>(new WebcamSource(device, fd, width, height, stride));
}

WebcamSource::WebcamSource(fs::path device, int fd, int width, int height, int stride)
    : device_(std::move(device)), fd_(fd), width_(width), height_(height), stride_(stride) {}

WebcamSource::~WebcamSource() {
  // Streaming has to end and the buffers be unmapped while the descriptor is still open.
  Stop();
  if (fd_ >= 0) v4l2_close(fd_);
}

bool WebcamSource::Start() {
  if (streaming_) return true;
  if (fd_ < 0) return false;
  v4l2_requestbuffers request{};
  request.count = kBuffers;
  request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  request.memory = V4L2_MEMORY_MMAP;
  // The driver writes back how many buffers it grants, which may differ from kBuffers; the loop
  // below goes by that number.
  if (Ioctl(fd_, VIDIOC_REQBUFS, &request) < 0 || request.count == 0) {
    Log::Warning("camera: ", device_.string(), " gives no buffers (", ErrnoText(), ")");
    return false;
  }
  for (unsigned i = 0; i < request.count; ++i) {
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    b.index = i;
    if (Ioctl(fd_, VIDIOC_QUERYBUF, &b) < 0) break;
    void* start = v4l2_mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, b.m.offset);
    if (start == MAP_FAILED) break;
    // Stored in index order, so that the index of a dequeued buffer finds its mapping in Poll().
    buffers_.push_back({start, b.length});
    if (Ioctl(fd_, VIDIOC_QBUF, &b) < 0) break;
  }
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (buffers_.size() != request.count || Ioctl(fd_, VIDIOC_STREAMON, &type) < 0) {
    Log::Warning("camera: ", device_.string(), " does not start (", ErrnoText(), ")");
    Release();
    return false;
  }
  streaming_ = true;
  return true;
}

void WebcamSource::Stop() {
  if (!streaming_) return;
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  // Takes all buffers back from the driver, so none is being filled when Release() unmaps it.
  Ioctl(fd_, VIDIOC_STREAMOFF, &type);
  streaming_ = false;
  Release();
}

void WebcamSource::Release() {
  for (const Buffer& b : buffers_) v4l2_munmap(b.start, b.length);
  buffers_.clear();
  // A request for zero buffers frees the driver's side; it comes after the unmapping because a
  // driver may refuse while buffers are still mapped.
  v4l2_requestbuffers none{};
  none.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  none.memory = V4L2_MEMORY_MMAP;
  Ioctl(fd_, VIDIOC_REQBUFS, &none);
}

void WebcamSource::Poll() {
  if (!streaming_) return;
  // Every frame that is ready goes back at once, but the newest is kept.
  for (;;) {
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    // The device is non-blocking, so EAGAIN only means that no further frame is ready and is the
    // usual way out of this loop.
    if (Ioctl(fd_, VIDIOC_DQBUF, &b) < 0) {
      if (errno != EAGAIN) Log::Warning("camera: ", device_.string(), " stopped giving frames (", ErrnoText(), ")");
      return;
    }
    // Each good frame overwrites the one before in the frame buffer, which leaves the newest.
    // Frames the driver marks as damaged are not converted, but their buffers are still queued
    // again.
    if (b.index < buffers_.size() && !(b.flags & V4L2_BUF_FLAG_ERROR)) Convert(buffers_[b.index], b.bytesused);
    // Only after converting, since the driver may write into the buffer as soon as it is queued.
    Ioctl(fd_, VIDIOC_QBUF, &b);
  }
}

void WebcamSource::Convert(const Buffer& buffer, std::size_t used) {
  // The last row needs no padding: 640 x 480 with a stride of 2048 needs 2048 * 479 + 1920 =
  // 982912 bytes.
  const std::size_t need = static_cast<std::size_t>(stride_) * (height_ - 1) + static_cast<std::size_t>(width_) * 3;
  if (std::min(used, buffer.length) < need) return;  // a short frame is dropped
  Image& frame = frameBuffer();
  if (frame.width != width_ || frame.height != height_) frame = Image(width_, height_);
  const auto* src = static_cast<const std::uint8_t*>(buffer.start);
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* in = src + static_cast<std::size_t>(y) * stride_;
    std::uint8_t* out = frame.Pixel(0, y);
    for (int x = 0; x < width_; ++x, in += 3, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      out[3] = 255;
    }
  }
  FrameChanged();
}

}  // namespace engine
