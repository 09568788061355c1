#!/usr/bin/env bash
# The kill -9 loops of the settings store and the games service's database,
# 1,000 killed writers each (./test runs 250 and 50), with their counts.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPETANQUE_SANITIZE=ON > /dev/null
cmake --build build/test --target test_engine_platform test_engine_services
export PETANQUE_KILL_ROUNDS=$rounds
status=0
build/test/src/engine/platform/test_engine_platform --gtest_filter='*EverySetThatReturnedSurvivesAKill' \
  | grep -E '^settings store:|FAILED|PASSED' || status=1
build/test/src/engine/services/test_engine_services --gtest_filter='*EveryWriteThatReturnedSurvivesAKill' \
  | grep -E '^games service database:|FAILED|PASSED' || status=1
exit $status
