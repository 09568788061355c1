// The lobby online, timed on the real game processes, headless, on
// 127.0.0.1: each game plays an input script, and its log lines are
// stamped as they reach the benchmark.
//  - "Jouer en ligne" pressed to the lobby's home (screen 12) on the local
//    server, once starting that server and once finding it running;
//  - Start pressed by the master of a Duel to the last game in the match.
// Targets: under 2 s and under 1 s.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "support/app/scripts_lobby.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace testing_support::scripts_lobby;

constexpr double kPatience = 120;  // seconds a game is waited for

// A headless game playing a script, its log read through a pipe.
class Jeu {
 public:
  Jeu(const fs::path& dossier, const std::string& nom, const std::string& script, const std::string& serveur) {
    const fs::path fichier = dossier / (nom + ".txt");
    std::ofstream(fichier) << script;
    std::vector<std::string> args = {PETANQUE_GAME,    "--headless",
                                     "--scene",        "6",
                                     "--input-script", fichier.string(),
                                     "--data-dir",     (dossier / nom).string(),
                                     "--after",        "600"};
    if (!serveur.empty()) args.insert(args.end(), {"--server", serveur});
    int tube[2];
    if (pipe(tube) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(tube[1], STDERR_FILENO);
      const int rien = open("/dev/null", O_WRONLY);
      dup2(rien, STDOUT_FILENO);
      close(tube[0]);
      close(tube[1]);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(tube[1]);
    out_ = tube[0];
  }
  ~Jeu() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  // When the first line holding `texte` arrived, waiting for it; none when
  // the game ended or the patience ran out first.
  std::optional<Clock::time_point> Quand(const std::string& texte) {
    const auto limite =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPatience));
    while (true) {
      for (const auto& [ligne, t] : lignes_)
        if (ligne.find(texte) != std::string::npos) return t;
      if (Clock::now() > limite || !Lit()) return std::nullopt;
    }
  }

 private:
  // Reads what came within 50 ms; false once the output has ended.
  bool Lit() {
    pollfd p{.fd = out_, .events = POLLIN, .revents = 0};
    if (poll(&p, 1, 50) <= 0) return true;
    char tampon[8192];
    const ssize_t n = read(out_, tampon, sizeof tampon);
    if (n <= 0) return false;
    const Clock::time_point t = Clock::now();
    partiel_.append(tampon, static_cast<std::size_t>(n));
    for (std::size_t fin; (fin = partiel_.find('\n')) != std::string::npos; partiel_.erase(0, fin + 1))
      lignes_.emplace_back(partiel_.substr(0, fin), t);
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string partiel_;
  std::vector<std::pair<std::string, Clock::time_point>> lignes_;
};

double Secondes(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The local server of the games of this runtime folder, stopped.
void ArreteServeurLocal(const fs::path& runtime) {
  std::ifstream in(runtime / "petanque" / "server.pid");
  int pid = 0;
  if (!(in >> pid) || pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 200 && kill(pid, 0) == 0; ++i) usleep(10000);
}

// "Jouer en ligne" to screen 12 on the local server, the nickname and
// region stored by a first run; `demarre`: the server is not running yet.
void VersLAccueil(benchmark::State& state, bool demarre) {
  const BenchFolder dossier("petanque-bench-lobby");
  const fs::path runtime = dossier.path() / "runtime";
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  unsetenv("PETANQUE_SERVER");
  {
    Jeu premier(dossier.path(), "joueur", Arrivee("Marius"), "");
    if (!premier.Quand("Afficheur ==> Depart")) {
      state.SkipWithError("the first run did not reach the lobby's home");
      return;
    }
  }
  for (auto _ : state) {
    if (demarre) ArreteServeurLocal(runtime);
    Jeu jeu(dossier.path(), "joueur", "screen Connexion\npress BoutonConnecter\nscreen Depart\n", "");
    const auto appui = jeu.Quand("Restart");
    const auto accueil = jeu.Quand("Afficheur ==> Depart");
    if (!appui || !accueil) {
      state.SkipWithError("the game did not reach the lobby's home");
      break;
    }
    state.SetIterationTime(Secondes(*appui, *accueil));
  }
  ArreteServeurLocal(runtime);
  unsetenv("XDG_RUNTIME_DIR");
}

// A Duel's Start on the master to the match's first frame on both games,
// on a local server already running.
void DuStartAuMatch(benchmark::State& state) {
  const BenchFolder dossier("petanque-bench-lobby");
  const fs::path runtime = dossier.path() / "runtime";
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  unsetenv("PETANQUE_SERVER");
  int tour = 0;
  for (auto _ : state) {
    const fs::path ici = dossier.path() / std::to_string(tour++);
    fs::create_directories(ici);
    Jeu maitre(ici, "maitre", MaitreDuel(), "");
    if (!maitre.Quand("Afficheur ==> Room")) {
      state.SkipWithError("the master did not reach its room");
      break;
    }
    Jeu client(ici, "client", ClientDuel(), "");
    const auto start = maitre.Quand("seul ");
    const auto a = maitre.Quand("Partie ListeJeu");
    const auto b = client.Quand("Partie ListeJeu");
    if (!start || !a || !b) {
      state.SkipWithError("a game did not reach the match");
      break;
    }
    state.SetIterationTime(Secondes(*start, std::max(*a, *b)));
  }
  ArreteServeurLocal(runtime);
  unsetenv("XDG_RUNTIME_DIR");
}

BENCHMARK_CAPTURE(VersLAccueil, starting_the_server, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VersLAccueil, server_running, false)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DuStartAuMatch)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
