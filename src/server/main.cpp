// petanque-server: the realtime service's room server.
//   --listen ADDR:PORT   address to serve (port 0 picks a free one); default 127.0.0.1:0
//   --port-file FILE     where to write the port once listening
//   --regions FILE       region table (default: every region served here)
//   --data DIR           folder of identities.db (required)
//   --idle-exit SECONDS  stop after this long without a client
// Logs go to stderr. SIGTERM and SIGINT stop it cleanly.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "server/room_server.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void OnStopSignal(int) { stopRequested = 1; }

int Usage(const std::string& why) {
  std::fprintf(stderr, "petanque-server: %s\n", why.c_str());
  std::fprintf(stderr,
               "usage: petanque-server --data DIR [--listen ADDR:PORT] [--port-file FILE] [--regions FILE] "
               "[--idle-exit SECONDS]\n");
  return 2;
}

// The port goes to a temporary name first, so a reader never sees half of it.
bool WritePortFile(const std::filesystem::path& file, std::uint16_t port) {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << port << '\n';
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}
}  // namespace

int main(int argc, char** argv) {
  using game::server::RegionTable;
  game::server::ServerConfig config;
  std::filesystem::path portFile;
  long idleExitSeconds = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help") {
      Usage("the realtime service's room server");
      return 0;
    }
    if (i + 1 >= argc) return Usage("missing value after " + std::string(arg));
    std::string value = argv[++i];
    if (arg == "--listen") {
      auto endpoint = engine::realtime::Endpoint::Parse(value);
      if (!endpoint) return Usage("--listen takes ADDR:PORT, not " + value);
      config.listen = *endpoint;
    } else if (arg == "--port-file") {
      portFile = value;
    } else if (arg == "--regions") {
      std::ifstream in(value);
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      auto table = in ? RegionTable::Parse(text.str(), error) : std::nullopt;
      if (!in) error = "cannot be read";
      if (!table) return Usage("region table " + value + ": " + error);
      config.regions = *table;
    } else if (arg == "--data") {
      config.dataDir = value;
    } else if (arg == "--idle-exit") {
      char* end = nullptr;
      idleExitSeconds = std::strtol(value.c_str(), &end, 10);
      if (end == value.c_str() || *end != '\0' || idleExitSeconds <= 0)
        return Usage("--idle-exit takes a number of seconds, not " + value);
    } else {
      return Usage("unknown option " + std::string(arg));
    }
  }
  if (config.dataDir.empty()) return Usage("--data DIR is required");

  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
  game::server::RoomServer server(config);
  if (!server.Start()) return 1;
  if (!portFile.empty() && !WritePortFile(portFile, server.port())) {
    engine::Log::Error("server: cannot write the port file ", portFile.string());
    return 1;
  }
  while (!stopRequested) {
    server.Service(50);
    if (idleExitSeconds > 0 && server.IdleMs() >= idleExitSeconds * 1000) {
      engine::Log::Info("server: no client for ", idleExitSeconds, " s: exiting");
      break;
    }
  }
  server.Shutdown();
  engine::Log::Info("server: stopped");
  return 0;
}
