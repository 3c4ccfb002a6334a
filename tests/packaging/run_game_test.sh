#!/usr/bin/env bash
# scripts/run-game (`make run`) with a fake build folder whose "game" only reports where it was
# started: the data folder it chooses with and without HOME, and the first-time copy of "Rule".
#   run_game_test.sh RUN_GAME
set -uo pipefail
run_game=${1:?run-game script}

scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

build=$scratch/build
mkdir -p "$build"
printf 'installed rule' >"$build/Rule"
report=$scratch/report
printf '#!/bin/sh\npwd >"%s"\n' "$report" >"$build/yamagara"
chmod +x "$build/yamagara"
run() {
  rm -f "$report"
  env -i PATH=/usr/bin:/bin "$@" "$run_game" "$build"
}
started_in() { [ "$(cat "$report" 2>/dev/null)" = "$1" ]; }

home=$scratch/home
data=$home/.local/share/yamagara
run HOME="$home" || fail "with HOME: exit status $?"
started_in "$data" || fail "with HOME: not started in its data folder"
[ "$(cat "$data/Rule" 2>/dev/null)" = "installed rule" ] || fail "the Rule was not copied"
[ -z "$(find "$home" -name '.Rule.*')" ] || fail "a temporary copy was left behind"

printf 'my own rules' >"$data/Rule"
run HOME="$home" || fail "own Rule: exit status $?"
[ "$(cat "$data/Rule")" = "my own rules" ] || fail "the player's Rule was replaced"

run XDG_DATA_HOME="$scratch/xdg" || fail "XDG_DATA_HOME without HOME: exit status $?"
started_in "$scratch/xdg/yamagara" || fail "XDG_DATA_HOME was not used"

# No HOME at all: the home folder the user database gives; the test leaves no trace there.
passwd_home=$(getent passwd "$(id -u)" | cut -d: -f6)
if [ -n "$passwd_home" ] && [ -d "$passwd_home" ] && [ -w "$passwd_home" ]; then
  expected=$passwd_home/.local/share/yamagara
  existed=no
  [ -e "$expected" ] && existed=yes
  out=$(run 2>&1) || fail "without HOME: exit status $?: $out"
  started_in "$expected" || fail "without HOME: not started in $expected"
  [ "$existed" = yes ] || rm -rf -- "$expected"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures run-game check(s) failed" >&2
  exit 1
fi
echo "run-game: all checks passed"
