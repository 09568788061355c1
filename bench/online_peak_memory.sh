#!/usr/bin/env bash
# Peak resident memory of a headless device during a six-device online
# match: plays the six-device end-to-end case (six device runners from the
# menu through the lobby to a whole match, the room server in its own
# process) with a Release build, and prints each runner's "VmHWM" as it read
# it from /proc at its end, against the 200 MB target.
#   bench/online_peak_memory.sh [BUILD_DIR]   (default build/release, with
#   the targets test_app, device-runner and petanque-server built)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
tests="$build/src/app/test_app"
[[ -x "$tests" ]] || { echo "no $tests: build test_app, device-runner and petanque-server in $build" >&2; exit 2; }
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
out=$("$tests" --gtest_filter='MenuEnLigneEndToEnd.SixDevicesPlayATriplette' 2>/dev/null | grep -E '^six devices|OK|FAILED')
echo "$out"
peak=$(sed -n 's/^six devices, peak resident memory (MB)://p' <<<"$out" | tr ' ' '\n' | grep -E '^[0-9]+$' | sort -n | tail -1)
[[ -n "$peak" ]] || { echo "no figures: the case did not end" >&2; exit 1; }
echo "highest peak of a device: $peak MB (target under 200 MB: $([[ $peak -lt 200 ]] && echo met || echo not met))"
