// The sound manager: the component of the persistent "Sons", one for the
// whole run. Every scene plays its sounds through its operations, one per
// sound. The channels are the audio sources of the template's objects
// (SonsTemplate); without an audio system they are absent and every
// operation plays nothing. Volumes are fixed per operation, follow the
// profile's gauges (JaugeVoix, JaugeCigale), or stay as the template set
// them. Every clip-list read is checked: an empty or short list plays
// nothing.
//
// Its creation also applies two launch settings: the font-size table
// (Progression::SetFontsize, computed here once from the renderer's screen)
// and the stored render scale, given to the renderer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "profile/source_audio.h"

namespace engine {
class SoundBank;
}  // namespace engine

namespace game {

class SonsManageur : public engine::Component {
 public:
  // Channels, taken from the template's objects at creation.
  engine::Ref<SourceAudio> BruitageSource;          // "Bruitages"
  engine::Ref<SourceAudio> Bruitage2Source;         // "Bruitages2"
  engine::Ref<SourceAudio> CommentairesSource;      // "Commentaires"
  engine::Ref<SourceAudio> CommentairesFondSource;  // "FondCommentaires"
  engine::Ref<SourceAudio> CigaleSource;            // "Cigales"
  engine::Ref<SourceAudio> ClickSource;             // "Click"
  engine::Ref<SourceAudio> ClingSource;             // "ClingScore"
  engine::Ref<SourceAudio> ClangSource;             // "ClangBoule"
  engine::Ref<SourceAudio> PouetSource;             // "Pouet"
  engine::Ref<SourceAudio> DingDongSource;          // "DingDong"
  engine::Ref<SourceAudio> SiffletSource;           // "Siffl"
  engine::Ref<SourceAudio> SonClientSource;         // set by the template itself

  // Clips, set by the template.
  engine::ClipRef ClingClip, ClickClip, SwooshClip, RouleIntro, ZoomInClip, ZoomOutClip, CoinClip;
  std::vector<engine::ClipRef> CommentairesMauvais, CommentairesBons, Clang, CarreauClip,
      CommentairesDefaite, CommentairesVictoire, Roule;

  // Rotation counters.
  std::int32_t CommentaireBonIndex = 0;
  std::int32_t CommentaireMauvaisindex = 0;
  std::int32_t ClangIndex = 0;
  std::int32_t CarreauClipIndex = 0;
  std::int32_t RouleIndex = 0;

  bool VolumeComChange = false;  // a duck or raise of the background commentary runs
  bool VolumeRoule = false;      // the rolling cap is on for the first effects channel
  bool VolumeRoule2 = false;     // ... and for the second

  // The velocity of the solo match's object in hand (Principal::bec) while it
  // exists, nothing otherwise. The match sets it: it is built on this module.
  std::function<std::optional<engine::Vec3>()> VitesseBec;

  // The speech voice of a text language (Traductions::Langue): 0 "fr",
  // 1 "en", 2 "th", 3 "es"; any other value "fr".
  static std::string_view Voix(int langue);

  // Takes every clip and clip list from the bank.
  void UseBank(const engine::SoundBank& bank);

  void PlayClick();
  void PlayCling();
  void PlayClang();
  void PlayPouet();
  void PlayDingDong();
  void PlaySifflet();
  void PlaySonClient();
  void PlayCoin();
  void PlayZoomIn();
  void PlayZoomOut();
  void PlaySwoosh(float vol);
  void PlayRoule();
  void StopRoule();
  void PlayCarreau(float vitesse);
  void PlayCigales();
  void VolumeCigales();
  void StopCigales();
  void ChangeNiveauCigales(int score);
  void PlayCommentaires();
  void VolumeVoix();
  void StopCommentaires();
  void BaisseCommentairesFond();
  void MonteCommentairesFond();
  void CommentaireBon();
  void CommentaireMauvais();
  void CommentaireVictoire();
  void CommentaireDefaite();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void NiveauSortieCom(float val);
  void EndVolumeChange();
  void NiveauSortieCigales(float val);
  engine::Routine RouleVolume();
  engine::Routine RouleVolume2();
  // Holds `cap` set while the object in hand exists.
  engine::Routine CapTantQueBec(bool& cap);

  SourceAudio* Source(std::string_view objet) const;
  void ChangeVolumeFond(float niveau);
  void PlayOn(engine::AudioChannel* channel, const engine::ClipRef* clip);
  void PlayBruitage(float volume, const engine::ClipRef& clip);
  void PlayCommentaire(const engine::ClipRef* clip);
  bool BecExiste() const;
  void CapRoule(bool on, const engine::Ref<SourceAudio>& source, float vitesse);
  // Speaks the commentary again when the text language has changed.
  void FollowLanguage();

  std::string voix_;
};

}  // namespace game
