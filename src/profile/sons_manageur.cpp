/*
 * Plays the game's sounds on a fixed set of channels, each found by name among the child objects
 * in Awake. Most operations pick a clip, set a volume and hand both to PlayOn, which does nothing
 * when the channel or the clip is null. Coins, zooms, swooshes, rolls and carreau hits share the
 * first effects channel; rolls and carreau hits move to the second when the first is busy. Update
 * lowers the rolling volume with the speed of the object in hand and swaps the whole clip bank
 * when the text language changes. Slow volume changes run as tweens that call back into the
 * component.
 */
#include "profile/sons_manageur.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "profile/commentaires.h"
#include "profile/progression.h"
#include "profile/text_table.h"
#include "profile/traductions.h"

namespace game {

namespace {

constexpr float kVolumeCoin = 0.9f;
constexpr float kVolumeZoom = 0.6f;
constexpr float kVolumeSwooshMax = 0.35f;
constexpr float kVolumeRoule = 0.7f;
constexpr float kPositionCommentaires = 50.0f;
// Both background levels are multiplied by the voice gauge in NiveauSortieCom: with a gauge of
// 0.8, the lowered level ends at 0.04 and the raised one at 0.4.
constexpr float kFondBaisse = 0.05f;
constexpr float kFondMonte = 0.5f;
constexpr float kDureeFond = 1.0f;
constexpr float kDureeCigales = 2.0f;
// The end-of-match lines are drawn from the first five.
constexpr int kCommentairesFin = 5;

// Cicada level by mène score, from -3 to 3.
constexpr std::array<float, 7> kNiveauxCigales = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};

engine::AudioChannel* Channel(const engine::Ref<SourceAudio>& source) {
  return source ? &source->channel() : nullptr;
}

// Plays the clip the channel holds.
void Play(const engine::Ref<SourceAudio>& source) {
  if (source) source->channel().Play();
}

// The list's clip at `index`, null outside the list.
const engine::ClipRef* At(const std::vector<engine::ClipRef>& list, std::int32_t index) {
  // The pointer leads into the list itself, so it is good only until UseBank replaces that list;
  // callers use it at once and do not keep it.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

// The rotation: step on, back to 0 after the last clip; then that clip.
const engine::ClipRef* Next(std::int32_t& index, const std::vector<engine::ClipRef>& list) {
  // The size is cast before the subtraction so that an empty list gives -1 rather than a huge
  // unsigned value; index then becomes 0 and At returns null. With three clips, a counter at 0
  // plays 1, 2, 0, 1. A counter left past the end by a shorter list also returns to 0.
  index = index < static_cast<std::int32_t>(list.size()) - 1 ? index + 1 : 0;
  return At(list, index);
}

}  // namespace

std::string_view SonsManageur::Voix(int langue) {
  const auto& codes = TextTable::kCodes;
  return langue >= 0 && langue < TextTable::kLanguages ? codes[static_cast<std::size_t>(langue)]
                                                       : codes[TextTable::kFrench];
}

// Can run again during play, when the language changes. The rotation counters are kept, since Next
// and At check them against the new lists. Storing the bank's language is also what turns
// FollowLanguage on.
void SonsManageur::UseBank(const engine::SoundBank& bank) {
  ClingClip = bank.cling();
  ClickClip = bank.click();
  SwooshClip = bank.swoosh();
  RouleIntro = bank.introRoll();
  ZoomInClip = bank.zoomIn();
  ZoomOutClip = bank.zoomOut();
  CoinClip = bank.coin();
  CommentairesMauvais = bank.spoken(engine::Commentary::Bad);
  CommentairesBons = bank.spoken(engine::Commentary::Good);
  Clang = bank.clang();
  CarreauClip = bank.carreau();
  CommentairesDefaite = bank.spoken(engine::Commentary::Defeat);
  CommentairesVictoire = bank.spoken(engine::Commentary::Victory);
  Roule = bank.roll();
  voix_ = bank.language();
}

void SonsManageur::Awake() {
  engine().DontDestroyOnLoad(object());
  const engine::Vec2 ecran = engine().screen().size();
  Progression::SetFontsize(static_cast<int>(ecran.x), static_cast<int>(ecran.y));

  BruitageSource = Source("Bruitages");
  Bruitage2Source = Source("Bruitages2");
  CommentairesSource = Source("Commentaires");
  CommentairesFondSource = Source("FondCommentaires");
  CigaleSource = Source("Cigales");
  ClickSource = Source("Click");
  ClingSource = Source("ClingScore");
  ClangSource = Source("ClangBoule");
  PouetSource = Source("Pouet");
  DingDongSource = Source("DingDong");
  SiffletSource = Source("Siffl");
  // These two channels get their clip once, here, and PlayCling and PlayClick only restart it, so
  // both clips must be set before Awake runs.
  if (auto* cling = Channel(ClingSource)) cling->SetClip(ClingClip);
  if (auto* click = Channel(ClickSource)) click->SetClip(ClickClip);

  // A random start varies the first spoken lines from run to run. Next steps before it reads, so a
  // draw of 2 plays the clip at 3 first.
  CommentaireMauvaisindex = engine::Random::Range(0, 5);
  CommentaireBonIndex = engine::Random::Range(0, 7);

  // The profile has to be loaded before its stored render scale is read just below.
  Progression::Load();
  if (auto* renderer = engine().GetSystem<engine::Renderer>())
    renderer->SetRenderScale(Progression::RenderScaleRendu(Progression::RenderScale));
}

// A missing child or component gives null, which leaves the channel reference empty and its
// operations silent.
SourceAudio* SonsManageur::Source(std::string_view objet) const {
  engine::Transform* child = transform().Find(objet);
  return child ? child->object().GetComponent<SourceAudio>() : nullptr;
}

void SonsManageur::Update() {
  // Comes before the early returns, so a language change is noticed even when nothing rolls.
  FollowLanguage();
  // Calling an empty std::function throws, so VitesseBec is tested before it is called.
  if (!(VolumeRoule || VolumeRoule2) || !VitesseBec) return;
  std::optional<engine::Vec3> vitesse = VitesseBec();
  if (!vitesse) return;
  // The speed, not the sum of the components: a ball rolling toward -x or
  // back toward the thrower is not silenced.
  const float s = vitesse->Length();
  CapRoule(VolumeRoule, BruitageSource, s);
  CapRoule(VolumeRoule2, Bruitage2Source, s);
}

// Uses the speed directly as a ceiling on the volume and only ever lowers it. A roll started at
// 0.7 is untouched at speed 3, drops to 0.4 at speed 0.4, and stays at 0.4 if the speed climbs
// back to 0.6.
void SonsManageur::CapRoule(bool on, const engine::Ref<SourceAudio>& source, float vitesse) {
  engine::AudioChannel* channel = Channel(source);
  if (on && channel && channel->volume() > vitesse) channel->SetVolume(vitesse);
}

void SonsManageur::FollowLanguage() {
  // Only a manager whose clips came from the bank speaks again.
  if (voix_.empty()) return;
  std::string_view voix = Voix(Traductions::Langue());
  if (voix == voix_) return;
  auto* audio = engine().GetSystem<engine::AudioSystem>();
  // voix_ is still the old voice here, so the change is tried again on the next frame.
  if (!audio) return;
  // UseBank copies the bank's language into voix_; it must match the requested voice, or the bank
  // would be loaded again every frame.
  UseBank(audio->LoadBank(voix, Commentaires::Lignes));
}

bool SonsManageur::BecExiste() const { return VitesseBec && VitesseBec().has_value(); }

engine::Routine SonsManageur::RouleVolume() { return CapTantQueBec(VolumeRoule); }

engine::Routine SonsManageur::RouleVolume2() { return CapTantQueBec(VolumeRoule2); }

// cap is written again after the wait, frames later, so it must refer to a member of the
// component, never to a local.
engine::Routine SonsManageur::CapTantQueBec(bool& cap) {
  cap = true;
  co_await engine::Until([this] { return !BecExiste(); });
  cap = false;
}

void SonsManageur::PlayOn(engine::AudioChannel* channel, const engine::ClipRef* clip) {
  if (!channel || !clip) return;
  channel->SetClip(*clip);
  channel->Play();
}

void SonsManageur::PlayClick() { Play(ClickSource); }

void SonsManageur::PlayCling() { Play(ClingSource); }

void SonsManageur::PlayClang() {
  engine::Log::Info("Playclang");
  // Next steps the rotation even when the channel is absent.
  PlayOn(Channel(ClangSource), Next(ClangIndex, Clang));
}

void SonsManageur::PlayPouet() { Play(PouetSource); }

void SonsManageur::PlayDingDong() { Play(DingDongSource); }

void SonsManageur::PlaySifflet() { Play(SiffletSource); }

void SonsManageur::PlaySonClient() { Play(SonClientSource); }

void SonsManageur::PlayCoin() { PlayBruitage(kVolumeCoin, CoinClip); }

void SonsManageur::PlayZoomIn() { PlayBruitage(kVolumeZoom, ZoomInClip); }

void SonsManageur::PlayZoomOut() { PlayBruitage(kVolumeZoom, ZoomOutClip); }

// The volume is set every time because the channel keeps the one left by its last sound, such as a
// roll capped low.
void SonsManageur::PlayBruitage(float volume, const engine::ClipRef& clip) {
  engine::AudioChannel* c = Channel(BruitageSource);
  if (!c) return;
  c->SetVolume(volume);
  PlayOn(c, &clip);
}

void SonsManageur::PlaySwoosh(float vol) {
  engine::AudioChannel* c = Channel(BruitageSource);
  // A swoosh never cuts off another effect; it is dropped while the channel is busy.
  if (!c || c->playing()) return;
  // Doubled, then capped: 0.1 gives 0.2, 0.3 gives 0.35, and a negative value gives silence.
  c->SetVolume(std::clamp(2.0f * vol, 0.0f, kVolumeSwooshMax));
  PlayOn(c, &SwooshClip);
}

void SonsManageur::PlayRoule() {
  engine::AudioChannel* first = Channel(BruitageSource);
  if (!first) return;
  first->SetVolume(kVolumeRoule);
  // In the menu the intro roll restarts at each call, with no rotation and no speed cap.
  if (engine().activeScene().name == "menu") {
    PlayOn(first, &RouleIntro);
    return;
  }
  const engine::ClipRef* clip = Next(RouleIndex, Roule);
  if (!clip) return;
  // A busy first channel sends the roll to the second, so the sound already running is not cut.
  // Each branch starts the cap for the channel it used, and only while there is an object whose
  // speed can drive it.
  if (first->playing()) {
    engine::AudioChannel* second = Channel(Bruitage2Source);
    if (!second) return;
    PlayOn(second, clip);
    if (BecExiste()) StartRoutine(RouleVolume2());
  } else {
    PlayOn(first, clip);
    if (BecExiste()) StartRoutine(RouleVolume());
  }
}

void SonsManageur::StopRoule() {
  engine::AudioChannel* c = Channel(BruitageSource);
  if (!c || !c->clip()) return;
  for (std::int32_t i = 0; i < 3; ++i) {
    const engine::ClipRef* roule = At(Roule, i);
    // The channel is shared, so it is stopped only when it holds one of these rolls; a coin or
    // zoom sound plays on. At returns null for a list shorter than three.
    if (roule && *roule == c->clip()) {
      c->Stop();
      return;
    }
  }
}

void SonsManageur::PlayCarreau(float vitesse) {
  // Written so that NaN plays nothing.
  if (!(vitesse >= 1.0f)) return;
  // Speeds from 1 to 2 count as 2, so the softest hit plays at 0.4; a speed of 4 gives 0.8.
  const float v = std::clamp(vitesse, 2.0f, 15.0f);
  engine::Log::Info("PlayCarreau ", v);
  const engine::ClipRef* clip = Next(CarreauClipIndex, CarreauClip);
  engine::AudioChannel* first = Channel(BruitageSource);
  engine::AudioChannel* c = first && first->playing() ? Channel(Bruitage2Source) : first;
  if (!c || !clip) return;
  c->SetVolume(0.2f * v);
  PlayOn(c, clip);
}

void SonsManageur::PlayCigales() {
  engine::AudioChannel* c = Channel(CigaleSource);
  if (!c) return;
  c->SetVolume(Progression::JaugeCigale);
  c->Play();
}

void SonsManageur::VolumeCigales() {
  // Applies the gauge alone, replacing the level that ChangeNiveauCigales reached for the score.
  if (auto* c = Channel(CigaleSource)) c->SetVolume(Progression::JaugeCigale);
}

void SonsManageur::StopCigales() {
  if (auto* c = Channel(CigaleSource)) c->Stop();
}

void SonsManageur::ChangeNiveauCigales(int score) {
  // Looks the source up again if the reference is still empty at this point.
  if (!CigaleSource) CigaleSource = Source("Cigales");
  engine::AudioChannel* c = Channel(CigaleSource);
  if (!c) return;
  // Shifts the score to an index: -3 gives 0 and level 0.2, 1 gives 4 and level 0.6. A score
  // outside -3 to 3 fades the cicadas to silence.
  const int k = score + 3;
  const float niveau = k >= 0 && k < static_cast<int>(kNiveauxCigales.size())
                           ? kNiveauxCigales[static_cast<std::size_t>(k)]
                           : 0.0f;
  // The tween may still run when the component is gone, so the callback holds a Ref and tests it
  // instead of using this.
  engine::Ref<SonsManageur> self(this);
  engine()
      .tweens()
      .Value(object(), c->volume(), niveau * Progression::JaugeVoix, kDureeCigales,
             [self](float val) {
               if (self) self->NiveauSortieCigales(val);
             })
      .SetEase(engine::Ease::InOutExpo);
}

void SonsManageur::NiveauSortieCigales(float val) {
  if (auto* c = Channel(CigaleSource)) c->SetVolume(Progression::JaugeCigale * val);
}

void SonsManageur::PlayCommentaires() {
  engine::AudioChannel* c = Channel(CommentairesFondSource);
  // A call during playback changes neither the position nor the volume, so a lowered background
  // stays lowered.
  if (!c || c->playing()) return;
  c->SetPosition(kPositionCommentaires);
  VolumeVoix();
  c->Play();
}

void SonsManageur::VolumeVoix() {
  if (auto* c = Channel(CommentairesFondSource)) c->SetVolume(Progression::JaugeVoix);
}

void SonsManageur::StopCommentaires() {
  if (auto* c = Channel(CommentairesFondSource)) c->Stop();
}

void SonsManageur::BaisseCommentairesFond() { ChangeVolumeFond(kFondBaisse); }

void SonsManageur::MonteCommentairesFond() { ChangeVolumeFond(kFondMonte); }

void SonsManageur::ChangeVolumeFond(float niveau) {
  // A change that arrives while one runs is dropped, not queued.
  engine::AudioChannel* c = Channel(CommentairesFondSource);
  // The channel is tested before the flag is set: without a channel no tween would start, nothing
  // would clear the flag, and later changes would all be dropped.
  if (VolumeComChange || !c) return;
  VolumeComChange = true;
  engine::Ref<SonsManageur> self(this);
  engine()
      .tweens()
      .Value(object(), c->volume(), niveau, kDureeFond,
             [self](float val) {
               if (self) self->NiveauSortieCom(val);
             })
      .SetEase(engine::Ease::InOutExpo)
      .OnComplete([self] {
        // The only place the flag is released, so the next change is accepted once this tween has
        // completed.
        if (self) self->EndVolumeChange();
      });
}

void SonsManageur::NiveauSortieCom(float val) {
  if (auto* c = Channel(CommentairesFondSource)) c->SetVolume(Progression::JaugeVoix * val);
}

void SonsManageur::EndVolumeChange() { VolumeComChange = false; }

void SonsManageur::CommentaireBon() { PlayCommentaire(Next(CommentaireBonIndex, CommentairesBons)); }

void SonsManageur::CommentaireMauvais() {
  PlayCommentaire(Next(CommentaireMauvaisindex, CommentairesMauvais));
}

void SonsManageur::CommentaireVictoire() {
  // The draw ignores the list's real length: clips after the fifth are never chosen, and an index
  // past a shorter list gives null, so nothing is said.
  PlayCommentaire(At(CommentairesVictoire, engine::Random::Range(0, kCommentairesFin)));
}

void SonsManageur::CommentaireDefaite() {
  PlayCommentaire(At(CommentairesDefaite, engine::Random::Range(0, kCommentairesFin)));
}

// All spoken lines share one channel, so a new line replaces the one being spoken. The gauge is
// read at each line, so a changed setting takes effect from the next one.
void SonsManageur::PlayCommentaire(const engine::ClipRef* clip) {
  engine::AudioChannel* c = Channel(CommentairesSource);
  if (!c) return;
  c->SetVolume(Progression::JaugeVoix);
  PlayOn(c, clip);
}

}  // namespace game
