#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-behaviour
# sanitizers) in build/fuzz and runs each for SECONDS (default 60). Fails on any
# finding and names the file holding the input; a finding belongs in the target's
# corpus or seed table once mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
tools/deps.sh
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DPETANQUE_FUZZ=ON -DPETANQUE_TESTS=OFF -DPETANQUE_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers

failed=0
while read -r name; do
  [ -n "$name" ] || continue
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  log="$build/logs/$name.log"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings" "$build/logs"
  if [ -d "tests/fuzz/corpus/$name" ]; then cp -r "tests/fuzz/corpus/$name/." "$corpus/"; fi
  if PETANQUE_FUZZ_SEED_DIR="$corpus" "$build/fuzzers/$name" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s, nothing found"
  else
    tail -n 30 "$log"
    for f in "$findings"/*; do echo "fuzz $name: FOUND A FAULT, input in $f"; done
    failed=1
  fi
done <"$build/fuzzers.txt"
exit "$failed"
