/*
 * Encodes RGBA images to VP9 and muxes them into a temporary file that is renamed at the end.
 * Open() sets up the encoder, the muxer and the colour conversion; Add() converts an image,
 * numbers it and sends it to the encoder; Vide() moves finished packets from the encoder to the
 * file. Finish() must be called to keep the result: a writer destroyed before that deletes its
 * temporary file. The ouvert and fini flags tell the destructor which of these stages was reached.
 */
#include "engine/services/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kCoteMax = 8192;
}

struct VideoWriter::Impl {
  std::string path, partiel;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* sws = nullptr;
  std::int64_t suivante = 0;
  bool ouvert = false;  // the file is open and its header written
  bool fini = false;

  // With the header written but Finish() not run, the trailer call lets the muxer release its
  // state before the partial file is closed and removed. After Finish() pb is null, so neither
  // branch applies.
  ~Impl() {
    if (ouvert && !fini) {
      av_write_trailer(format);
      avio_closep(&format->pb);
      std::error_code ec;
      std::filesystem::remove(partiel, ec);
    } else if (format && format->pb) {
      avio_closep(&format->pb);
    }
    sws_freeContext(sws);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_free_context(format);
  }

  // Writes every packet the encoder has ready.
  bool Vide() {
    for (;;) {
      const int r = avcodec_receive_packet(codec, packet);
      // EAGAIN means the encoder wants another frame first, EOF that it is fully flushed; both are
      // a normal end of this loop.
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      // The encoder counts in frames, while the muxer may have chosen another unit when the header
      // was written. With WebM's milliseconds, frame 3 at 30 frames a second becomes 100.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      const int w = av_interleaved_write_frame(format, packet);
      av_packet_unref(packet);
      if (w < 0) return false;
    }
  }
};

VideoWriter::VideoWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoWriter::~VideoWriter() = default;

std::unique_ptr<VideoWriter> VideoWriter::Open(const std::string& path, int width, int height, int fps) {
  av_log_set_level(AV_LOG_QUIET);
  // YUV420P stores colour at half size in both directions, so both sides must be even: 1280 x 720
  // has colour planes of 640 x 360.
  if (width <= 0 || height <= 0 || width > kCoteMax || height > kCoteMax || width % 2 || height % 2 || fps <= 0) {
    Log::Error("video: cannot write ", width, " x ", height, " at ", fps, " frames a second");
    return nullptr;
  }
  auto m = std::make_unique<Impl>();
  m->path = path;
  m->partiel = path + ".part";
  const AVCodec* vp9 = avcodec_find_encoder_by_name("libvpx-vp9");
  if (!vp9) vp9 = avcodec_find_encoder(AV_CODEC_ID_VP9);
  // The container is named outright because the ".part" ending would not tell the library which
  // one to use.
  if (!vp9 || avformat_alloc_output_context2(&m->format, nullptr, "webm", m->partiel.c_str()) < 0 || !m->format) {
    Log::Error("video: no VP9 encoder or WebM writer for ", path);
    return nullptr;
  }
  m->codec = avcodec_alloc_context3(vp9);
  if (!m->codec) return nullptr;
  m->codec->width = width;
  m->codec->height = height;
  m->codec->time_base = {1, fps};
  m->codec->framerate = {fps, 1};
  m->codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // At most four seconds between key frames: 120 frames at 30 a second.
  m->codec->gop_size = fps * 4;
  m->codec->bit_rate = 0;  // constant quality below
  // Has to be set before the encoder opens: it then leaves its headers in the codec context, from
  // where they are copied into the stream parameters below.
  if (m->format->oformat->flags & AVFMT_GLOBALHEADER) m->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // Fast enough to record a walkthrough in seconds; screen pictures stay sharp.
  av_opt_set(m->codec->priv_data, "deadline", "realtime", 0);
  av_opt_set(m->codec->priv_data, "cpu-used", "8", 0);
  av_opt_set(m->codec->priv_data, "crf", "30", 0);
  av_opt_set(m->codec->priv_data, "row-mt", "1", 0);
  if (avcodec_open2(m->codec, vp9, nullptr) < 0) {
    Log::Error("video: cannot open the VP9 encoder for ", path);
    return nullptr;
  }
  m->stream = avformat_new_stream(m->format, nullptr);
  if (!m->stream || avcodec_parameters_from_context(m->stream->codecpar, m->codec) < 0) return nullptr;
  m->stream->time_base = m->codec->time_base;
  m->stream->avg_frame_rate = {fps, 1};
  if (avio_open(&m->format->pb, m->partiel.c_str(), AVIO_FLAG_WRITE) < 0) {
    Log::Error("video: cannot write ", m->partiel);
    return nullptr;
  }
  if (avformat_write_header(m->format, nullptr) < 0) {
    Log::Error("video: cannot start ", path);
    return nullptr;
  }
  // From here on, any early return makes the destructor end and delete the partial file.
  m->ouvert = true;
  m->frame = av_frame_alloc();
  m->packet = av_packet_alloc();
  if (!m->frame || !m->packet) return nullptr;
  m->frame->format = AV_PIX_FMT_YUV420P;
  m->frame->width = width;
  m->frame->height = height;
  if (av_frame_get_buffer(m->frame, 0) < 0) return nullptr;
  m->sws = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                          nullptr, nullptr);
  if (!m->sws) return nullptr;
  return std::unique_ptr<VideoWriter>(new VideoWriter(std::move(m)));
}

bool VideoWriter::Add(const Image& image) {
  Impl& m = *impl_;
  if (m.fini || image.width != m.codec->width || image.height != m.codec->height) {
    Log::Error("video: a frame of ", image.width, " x ", image.height, " does not fit ", m.path);
    return false;
  }
  // The encoder may still hold a reference to the previous picture; this gives the frame a buffer
  // of its own before it is overwritten.
  if (av_frame_make_writable(m.frame) < 0) return false;
  const std::uint8_t* src[4] = {image.rgba.data(), nullptr, nullptr, nullptr};
  const int pas[4] = {image.width * 4, 0, 0, 0};
  sws_scale(m.sws, src, pas, 0, image.height, m.frame->data, m.frame->linesize);
  // Timestamps are frame numbers in units of 1/fps, so frame 45 at 30 frames a second shows at 1.5
  // s. Time between calls to Add() plays no part.
  m.frame->pts = m.suivante++;
  if (avcodec_send_frame(m.codec, m.frame) < 0 || !m.Vide()) {
    Log::Error("video: encoding failed for ", m.path);
    return false;
  }
  return true;
}

bool VideoWriter::Finish() {
  Impl& m = *impl_;
  if (m.fini) return false;
  // A null frame tells the encoder that the input is over; Vide() then writes the packets it was
  // holding back.
  const bool vide = avcodec_send_frame(m.codec, nullptr) >= 0 && m.Vide();
  // Written even when flushing failed, as it also frees the muxer's state.
  const bool trailer = av_write_trailer(m.format) >= 0;
  avio_closep(&m.format->pb);
  m.fini = true;
  std::error_code ec;
  // A file without a single frame counts as a failure and is removed too.
  if (!vide || !trailer || m.suivante == 0) {
    std::filesystem::remove(m.partiel, ec);
    Log::Error("video: could not finish ", m.path);
    return false;
  }
  // The file is closed by now, and the temporary name is in the same directory, so this is a plain
  // rename that replaces an earlier file at that path.
  std::filesystem::rename(m.partiel, m.path, ec);
  if (ec) Log::Error("video: cannot put ", m.path, " in place: ", ec.message());
  return !ec;
}

}  // namespace engine
