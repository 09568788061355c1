#!/usr/bin/env bash
# The game's start-up on a real data folder: options are checked before
# anything is made, what the store says on opening reaches log.txt (in the
# game's own folder when it has one), a pipe in
# place of the preview picture does not hang it, --after alone ends the run,
# and without a home folder it says so instead of writing elsewhere.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/xdg" HOME="$work/home" SDL_AUDIODRIVER=dummy
# Mesa leaks a few blocks at exit, out of our reach (as in the GL tests).
export ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# An unknown scene is refused before any folder or store exists.
"$game" --headless --scene 77 --lang en --data-dir "$work/data" > "$work/out" 2>&1
[ $? -eq 2 ] || fail "an unknown scene is not refused with status 2"
grep -q "no scene 77" "$work/out" || fail "the refusal does not name the scene"
[ ! -e "$work/data" ] && [ ! -e "$work/state" ] || fail "folders were made before the scene was checked"

# A damaged store and a pipe for the preview: the run ends on its own after
# --after, and the store's message is in log.txt, kept in the game's own
# folder, apart from the log of a game with the default folder.
mkdir -p "$work/data"
head -c 8192 /dev/urandom > "$work/data/settings.db"
mkfifo "$work/data/apercu.png"
timeout 120 "$game" --headless --scene 0 --data-dir "$work/data" --after 3 > "$work/out" 2>&1
status=$?
[ $status -eq 124 ] && fail "the run did not end after --after 3"
[ $status -eq 0 ] || { fail "the run ended with status $status"; tail -5 "$work/out"; }
log="$work/data/log.txt"
grep -q "settings store .* is damaged" "$log" || fail "the store's damage is not in log.txt"
grep -q "apercu.png: not a regular file" "$log" || fail "the pipe for the preview is not refused in log.txt"
[ -p "$work/data/apercu.png" ] || fail "the pipe was replaced"
[ ! -e "$work/state/petanque/log.txt" ] || fail "a game with its own folder wrote the default log"

# The default folder: its log in the state folder.
timeout 120 "$game" --headless --scene 0 --after 1 > "$work/out" 2>&1 || fail "the default folder's run failed"
grep -q "Window: " "$work/state/petanque/log.txt" || fail "the default folder's log is not in the state folder"
[ ! -e "$work/xdg/petanque/log.txt" ] || fail "the default folder's log is in the data folder"

# No home folder at all: a clear message, status 1, nothing written here.
if [ "$(id -u)" -eq 0 ] && command -v setpriv > /dev/null; then
  mkdir -p "$work/here" && chmod 0777 "$work/here" "$work"
  (cd "$work/here" && env -u HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
     setpriv --reuid=54321 --regid=54321 --clear-groups "$game" --headless --scene 0 --after 1) > "$work/out" 2>&1
  status=$?
  [ $status -eq 1 ] || fail "without a home the game ended with status $status"
  grep -q "home folder" "$work/out" || fail "without a home the game does not say so"
  [ -z "$(ls -A "$work/here")" ] || fail "without a home the game wrote into the working folder"
else
  echo "skipped the case without a home folder: needs root and setpriv"
fi
exit $failed
