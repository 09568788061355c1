/*
 * Decodes the video stream of a file into RGBA images, one per call. Open() builds the demuxer,
 * decoder and buffers step by step inside an Impl, so that an early return frees what exists so
 * far. Next() then pulls: it asks the decoder for a frame and feeds it packets until one comes
 * out, and Convertit() turns that frame into pixels. The position in the clip lives in the FFmpeg
 * contexts and only moves forward; starting again means opening the file again.
 */
#include "engine/services/video_clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}


#include "engine/core/log.h"

namespace engine {

namespace {
// Larger frames than any texture takes are refused rather than allocated.
constexpr int kCoteMax = 8192;
// Frames a second assumed when the clip gives no usable rate; each frame then shows for 1/15 s,
// about 0.067 s.
constexpr double kCadenceSansInfo = 15;
}  // namespace

struct VideoClip::Impl {
  std::string path;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* sws = nullptr;
  int stream = -1;
  double duree = 1 / kCadenceSansInfo;
  bool vide = false;  // the demuxer has nothing more; the decoder is being drained

  // Runs on half-built objects too: these FFmpeg calls accept members that are still null.
  ~Impl() {
    sws_freeContext(sws);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  bool Convertit(Image& out) {
    const int w = frame->width, h = frame->height;
    // The decoded frame must have the size that width() and height() report, since both read the
    // codec context.
    if (w != codec->width || h != codec->height || w <= 0 || h <= 0) {
      Log::Error("video: frame size changed in ", path);
      return false;
    }
    // Reuses the scaler while size and pixel format stay the same and replaces it otherwise, so
    // the result has to be stored back in sws.
    sws = sws_getCachedContext(sws, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGBA,
                               SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws) {
      Log::Error("video: cannot convert the frames of ", path);
      return false;
    }
    // The caller's image is reallocated only on a size change, so passing the same one to each
    // call reuses its memory.
    if (out.width != w || out.height != h) out = Image(w, h);
    std::uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    int pas[4] = {w * 4, 0, 0, 0};
    sws_scale(sws, frame->data, frame->linesize, 0, h, dst, pas);
    return true;
  }
};

VideoClip::VideoClip(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoClip::~VideoClip() = default;

std::unique_ptr<VideoClip> VideoClip::Open(const std::string& path) {
  // Our own log says what went wrong; the library's would repeat it.
  av_log_set_level(AV_LOG_QUIET);
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  if (avformat_open_input(&impl->format, path.c_str(), nullptr, nullptr) < 0) {
    Log::Error("video: cannot open ", path);
    return nullptr;
  }
  if (avformat_find_stream_info(impl->format, nullptr) < 0) {
    Log::Error("video: unreadable clip ", path);
    return nullptr;
  }
  const AVCodec* decodeur = nullptr;
  impl->stream = av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decodeur, 0);
  if (impl->stream < 0 || !decodeur) {
    Log::Error("video: no playable video stream in ", path);
    return nullptr;
  }
  AVStream* s = impl->format->streams[impl->stream];
  const AVCodecParameters* p = s->codecpar;
  if (p->width <= 0 || p->height <= 0 || p->width > kCoteMax || p->height > kCoteMax) {
    Log::Error("video: unusable frame size ", p->width, " x ", p->height, " in ", path);
    return nullptr;
  }
  impl->codec = avcodec_alloc_context3(decodeur);
  if (!impl->codec || avcodec_parameters_to_context(impl->codec, p) < 0 ||
      avcodec_open2(impl->codec, decodeur, nullptr) < 0) {
    Log::Error("video: cannot decode ", path);
    return nullptr;
  }
  // The average rate comes first, then the stream's base rate. 30000/1001 gives about 29.97 frames
  // a second and a duration of about 0.0334 s; a rate above 240, such as 1000, falls back to 1/15
  // s.
  AVRational cadence = s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0 ? s->avg_frame_rate : s->r_frame_rate;
  const double fps = cadence.num > 0 && cadence.den > 0 ? av_q2d(cadence) : kCadenceSansInfo;
  impl->duree = fps > 0 && fps <= 240 ? 1 / fps : 1 / kCadenceSansInfo;
  impl->frame = av_frame_alloc();
  impl->packet = av_packet_alloc();
  if (!impl->frame || !impl->packet) return nullptr;
  return std::unique_ptr<VideoClip>(new VideoClip(std::move(impl)));
}

int VideoClip::width() const { return impl_->codec->width; }
int VideoClip::height() const { return impl_->codec->height; }
double VideoClip::frameDuration() const { return impl_->duree; }

bool VideoClip::Next(Image& out) {
  Impl& m = *impl_;
  for (;;) {
    const int recu = avcodec_receive_frame(m.codec, m.frame);
    if (recu == 0) {
      const bool ok = m.Convertit(out);
      av_frame_unref(m.frame);
      return ok;
    }
    if (recu == AVERROR_EOF) return false;
    if (recu != AVERROR(EAGAIN)) {
      Log::Error("video: damaged frame in ", m.path);
      return false;
    }
    // The decoder has been told there is no more input, so asking for more cannot be answered;
    // returning here keeps the loop from running forever.
    if (m.vide) return false;
    const int lu = av_read_frame(m.format, m.packet);
    if (lu < 0) {
      if (lu != AVERROR_EOF) Log::Error("video: damaged clip ", m.path);
      // A read error is handled like the end of the file: the null packet starts draining, and the
      // frames the decoder still holds come out in later rounds before AVERROR_EOF.
      m.vide = true;
      avcodec_send_packet(m.codec, nullptr);
      continue;
    }
    // Packets of other streams, such as sound, are released and passed over.
    if (m.packet->stream_index != m.stream) {
      av_packet_unref(m.packet);
      continue;
    }
    const int envoye = avcodec_send_packet(m.codec, m.packet);
    av_packet_unref(m.packet);
    if (envoye < 0 && envoye != AVERROR(EAGAIN)) {
      Log::Error("video: damaged packet in ", m.path);
      return false;
    }
  }
}

}  // namespace engine
