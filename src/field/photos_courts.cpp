/*
 * Keeps one texture per decor and fills it in place, from a cached file or from a child run of the
 * program. BeginFrame moves each decor from AVerifier to Pret when its cached file reads, or else
 * through AFaire and EnCours to Pret or Echec. The single child slot, enfant_, with enCours_
 * naming its decor, serves them all, so runs follow one another.
 */
#include "field/photos_courts.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/png_file.h"
#include "engine/render/texture.h"

namespace game {

namespace fs = std::filesystem;
using engine::Log;

namespace {

// What a decor shows until its picture is ready.
constexpr engine::Color kUni{0.32f, 0.35f, 0.4f, 1};

// The constructor asks for the full picture size because Montre later writes into this same
// texture, so those who already hold the pointer see the picture without asking again.
std::shared_ptr<engine::Texture> Uni(int taille) {
  engine::Image image(taille, taille);
  for (int y = 0; y < taille; ++y)
    for (int x = 0; x < taille; ++x) image.SetPixel(x, y, kUni);
  auto t = std::make_shared<engine::Texture>(std::move(image));
  t->wrap = engine::TextureWrap::Clamp;
  return t;
}

// FNV-1a, 64 bits: a stable name for what made a picture.
std::uint64_t Empreinte(const std::string& texte) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : texte) {
    // XOR before multiply is what makes this the 1a variant. A change to the constants or the
    // order renames the cached files, and the pictures are drawn again.
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

PhotosCourts::PhotosCourts(engine::Engine& engine, Reglages reglages) : EngineSystem(engine), r_(std::move(reglages)) {
  for (auto& t : textures_) t = Uni(r_.taille);
}

PhotosCourts* PhotosCourts::Of(engine::Engine& engine) { return engine.GetSystem<PhotosCourts>(); }

PhotosCourts::Fonds PhotosCourts::Textures(engine::Engine& engine) {
  if (PhotosCourts* p = Of(engine)) return p->textures();
  Fonds uni;
  // One pixel is enough: without the system no picture is ever written into it.
  for (auto& t : uni) t = Uni(1);
  return uni;
}

const PhotosCourts::Fonds& PhotosCourts::textures() {
  demande_ = true;
  return textures_;
}

fs::path PhotosCourts::Fichier(const Reglages& r, int decor) {
  // The program stands for the court builders and the camera; a new build
  // of it draws the courts again.
  std::error_code ec;
  const auto taille = fs::file_size(r.programme, ec);
  const auto date = fs::last_write_time(r.programme, ec).time_since_epoch().count();
  // The bars keep neighbouring numbers apart: date 12 with size 3 and date 1 with size 23 would
  // otherwise both read 123.
  const std::string quoi = r.programme.string() + "|" + std::to_string(ec ? 0 : taille) + "|" +
                           std::to_string(ec ? 0 : date) + "|" + std::to_string(r.taille) + "|" +
                           std::to_string(decor);
  // Sixteen hex digits and the closing zero; the padding keeps the key's length constant.
  char cle[17];
  std::snprintf(cle, sizeof cle, "%016llx", static_cast<unsigned long long>(Empreinte(quoi)));
  return r.dossier / ("fond" + std::to_string(decor) + "-" + cle + ".png");
}

void PhotosCourts::BeginFrame() {
  if (!demande_) return;
  // A running child holds back other work. The frame that finds it ended only takes in its result;
  // a later frame picks the next decor.
  if (enfant_) {
    if (enfant_->Running()) return;
    Termine(enCours_);
    return;
  }
  // Checks go before runs, so cached pictures are not kept waiting by a slow child. With only
  // decor 0 missing, five frames check decors 0 to 4 and the sixth starts the run.
  for (int d = 0; d < kDecors; ++d)
    if (etats_[static_cast<std::size_t>(d)] == Etat::AVerifier) return Verifie(d);
  for (int d = 0; d < kDecors; ++d)
    if (etats_[static_cast<std::size_t>(d)] == Etat::AFaire) return Lance(d);
}

fs::path PhotosCourts::Brouillon(int decor) const {
  // Two games on one machine share the folder: each draws into a file of its own.
  char qui[40];
  // The process id separates programs and the address separates systems within one. Both hold from
  // Lance to Termine, which must arrive at the same name.
  std::snprintf(qui, sizeof qui, "%ld-%p", static_cast<long>(getpid()), static_cast<const void*>(this));
  return r_.dossier / ("fond" + std::to_string(decor) + "." + qui + ".tmp.png");
}

std::optional<engine::Image> PhotosCourts::Lit(const fs::path& fichier) const {
  std::optional<engine::Image> image = engine::PngFile::Read(fichier);
  if (!image || image->width != r_.taille || image->height != r_.taille) return std::nullopt;
  return image;
}

void PhotosCourts::Montre(int decor, const engine::Image& image) {
  textures_[static_cast<std::size_t>(decor)]->SetPixels(0, 0, image);
  etats_[static_cast<std::size_t>(decor)] = Etat::Pret;
}

void PhotosCourts::Verifie(int decor) {
  const fs::path fichier = Fichier(r_, decor);
  std::error_code ec;
  // Set before the tests, so a missing or damaged file leaves the decor due for a run; Montre
  // replaces it with Pret.
  etats_[static_cast<std::size_t>(decor)] = Etat::AFaire;
  if (!fs::exists(fichier, ec)) return;
  if (std::optional<engine::Image> image = Lit(fichier)) return Montre(decor, *image);
  Log::Warning("Court picture ", fichier.string(), " is damaged: drawn again");
  fs::remove(fichier, ec);
}

void PhotosCourts::Lance(int decor) {
  std::error_code ec;
  fs::create_directories(r_.dossier, ec);
  const std::string d = std::to_string(decor), cote = std::to_string(r_.taille);
  const fs::path brouillon = Brouillon(decor);
  // A leftover draft must not pass for this run's result in Termine.
  fs::remove(brouillon, ec);
  enfant_ = std::make_unique<engine::ChildProcess>();
  ++lances_;
  if (!enfant_->Start({r_.programme.string(), "--headless", "--windowed", cote + "x" + cote, "--court-picture", d,
                       "--screenshot", brouillon.string(), "--after", "0.1"},
                      r_.dossier / ("fond" + d + ".log"))) {
    Log::Warning("Court picture of decor ", decor, " not drawn: ", enfant_->error());
    // Released at once, since BeginFrame would otherwise treat it as the current run and use an
    // outdated enCours_.
    enfant_.reset();
    etats_[static_cast<std::size_t>(decor)] = Etat::Echec;
    return;
  }
  enCours_ = decor;
  etats_[static_cast<std::size_t>(decor)] = Etat::EnCours;
}

void PhotosCourts::Termine(int decor) {
  const int code = enfant_->exitCode();
  enfant_.reset();
  const std::string d = std::to_string(decor);
  const fs::path brouillon = Brouillon(decor), fichier = Fichier(r_, decor);
  std::optional<engine::Image> image = code == 0 ? Lit(brouillon) : std::nullopt;
  std::error_code ec;
  if (!image) {
    Log::Warning("Court picture of decor ", decor, " not drawn (exit code ", code, "): see ",
                 (r_.dossier / ("fond" + d + ".log")).string());
    fs::remove(brouillon, ec);
    etats_[static_cast<std::size_t>(decor)] = Etat::Echec;
    return;
  }
  // The pictures an older program made for this decor go.
  for (const fs::directory_entry& e : fs::directory_iterator(r_.dossier, ec)) {
    const std::string nom = e.path().filename().string();
    // The dash limits the sweep to kept pictures: drafts and the log have a dot after the decor
    // number.
    if (nom.rfind("fond" + d + "-", 0) == 0 && e.path() != fichier) fs::remove(e.path(), ec);
  }
  fs::rename(brouillon, fichier, ec);
  // A failed rename costs only the cached copy; the image already in memory is still shown.
  if (ec) Log::Warning("Court picture ", fichier.string(), " not kept: ", ec.message());
  Montre(decor, *image);
}

}  // namespace game
