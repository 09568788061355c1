// Sound output through OpenAL: one source per voice, one buffer per clip
// (made on first use and dropped once no one holds the clip).
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlBackend final : public AudioBackend,
                            public std::enable_shared_from_this<OpenAlBackend> {
 public:
  // Opens the named output device (the default one when null); empty when it
  // does not open.
  static std::shared_ptr<OpenAlBackend> Open(const char* deviceName);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  std::unique_ptr<AudioVoice> CreateVoice() override;
  void Update(float realDelta) override;
  bool silent() const override { return false; }

  // Makes this output's context the current one (several may be open).
  void MakeCurrent() const;
  // The buffer holding this clip, 0 for none.
  ALuint BufferFor(const ClipRef& clip);

 private:
  struct CachedBuffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer;
  };

  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  void DropUnusedBuffers();

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const AudioClip*, CachedBuffer> buffers_;
};

}  // namespace engine
