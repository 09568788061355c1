/*
 * Starts espeak-ng on first use and turns each text line into a mono clip. Speak hands the address
 * of a fresh sample buffer to the library as user data, and Collect appends every block it is
 * called with to that buffer.
 */
#include "engine/audio/speech_synth.h"

#include <espeak-ng/speak_lib.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// May be called several times per line, also without samples; returning 0 tells espeak to go on.
int Collect(short* samples, int count, espeak_EVENT* events) {
  auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
  if (out && samples && count > 0) out->insert(out->end(), samples, samples + count);
  return 0;
}

// A commentator speaks a little fast and lively.
constexpr int kWordsPerMinute = 185;
constexpr int kPitch = 58;
constexpr int kPitchRange = 80;

}  // namespace

int SpeechSynth::SampleRate() {
  // The initialiser runs once per process, so a failed start is remembered too and later calls
  // keep returning 0.
  static const int rate = [] {
    int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (r <= 0) return 0;
    espeak_SetSynthCallback(Collect);
    return r;
  }();
  return rate;
}

std::vector<ClipRef> SpeechSynth::Speak(std::string_view voice,
                                        std::span<const std::string_view> lines,
                                        std::string_view name) {
  std::vector<ClipRef> clips;
  int rate = SampleRate();
  if (rate == 0) {
    Log::Error("Speech unavailable: espeak-ng data not found");
    return clips;
  }
  std::string voiceName(voice);
  if (espeak_SetVoiceByName(voiceName.c_str()) != EE_OK) {
    Log::Error("Speech voice \"", voice, "\" not found");
    return clips;
  }
  espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, kPitch, 0);
  espeak_SetParameter(espeakRANGE, kPitchRange, 0);
  for (std::string_view line : lines) {
    std::string text(line);
    std::vector<std::int16_t> pcm;
    // The size includes the closing null. In synchronous mode the call returns after the
    // callbacks, so pcm is complete when it is moved into the clip.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &pcm);
    std::string clipName = std::string(name) + std::to_string(clips.size() + 1);
    clips.push_back(
        std::make_shared<const AudioClip>(std::move(clipName), rate, 1, std::move(pcm)));
  }
  return clips;
}

}  // namespace engine
