#include "engine/core/log.h"

int main() {
  engine::Log::Info("petanque");
  return 0;
}
