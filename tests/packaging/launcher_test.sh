#!/usr/bin/env bash
# The installed launcher, run in a fake installation whose "game" only reports where it was
# started and with what: the data folder it chooses, the first-time copy of "Rule", that a
# player's own "Rule" survives, and the refusals.
#   launcher_test.sh LAUNCHER LAUNCHER_TO_GAME LAUNCHER_TO_RULE
set -uo pipefail
umask 022
launcher=${1:?launcher} to_game=${2:?path from the launcher to the game} to_rule=${3:?path to Rule}

scratch=$(mktemp -d) || exit 1
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A prefix laid out as the installation lays it out.
prefix=$scratch/prefix
bindir=$prefix/bin
mkdir -p "$bindir"
cp "$launcher" "$bindir/yamagara"
game=$(realpath -m "$bindir/$to_game")
rule=$(realpath -m "$bindir/$to_rule")
mkdir -p "$(dirname "$game")" "$(dirname "$rule")"
printf 'installed rule' >"$rule"
report=$scratch/report
cat >"$game" <<EOF
#!/bin/sh
{ pwd; echo "\$#"; for a in "\$@"; do echo "\$a"; done; } >"$report"
EOF
chmod +x "$game"

# Runs the launcher with a clean environment plus the given assignments; the game's report is
# then in $report (absent when the game was not started).
run() {
  rm -f "$report"
  env -i PATH=/usr/bin:/bin "$@"
}
started_in() { [ -f "$report" ] && [ "$(head -n 1 "$report")" = "$1" ]; }

# ---- where the game starts ----
home=$scratch/home
mkdir -p "$home"
xdg=$scratch/xdg
cases=(
  # environment                 expected data folder
  "HOME=$home"                  "$home/.local/share/yamagara"
  "HOME=$home XDG_DATA_HOME=$xdg" "$xdg/yamagara"
  "HOME=$home XDG_DATA_HOME="   "$home/.local/share/yamagara"
  "HOME=$home XDG_DATA_HOME=relative/dir" "$home/.local/share/yamagara"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  read -r -a assignments <<<"${cases[i]}"
  expected=${cases[i + 1]}
  rm -rf "$home/.local" "$xdg"
  (cd "$scratch" && run "${assignments[@]}" "$bindir/yamagara") || fail "[${cases[i]}] exit status $?"
  started_in "$expected" || fail "[${cases[i]}] the game did not start in $expected"
  [ "$(cat "$expected/Rule" 2>/dev/null)" = "installed rule" ] ||
    fail "[${cases[i]}] the installed Rule was not copied to $expected"
  # The player's copy is theirs to change from the rule settings window.
  [ "$(stat -c %a "$expected/Rule" 2>/dev/null)" = 644 ] ||
    fail "[${cases[i]}] the copied Rule has mode $(stat -c %a "$expected/Rule" 2>/dev/null), not 644"
  [ -z "$(find "$expected" -name '.Rule.*')" ] || fail "[${cases[i]}] a temporary copy was left behind"
  [ ! -e "$scratch/relative" ] || fail "[${cases[i]}] a relative XDG_DATA_HOME was used"
done

# ---- a player's own Rule is never replaced, and is still there after the game ----
data=$home/.local/share/yamagara
rm -rf "$home/.local" && mkdir -p "$data"
printf 'my own rules' >"$data/Rule"
run HOME="$home" "$bindir/yamagara" || fail "own Rule: exit status $?"
[ "$(cat "$data/Rule")" = "my own rules" ] || fail "the player's own Rule was overwritten"
started_in "$data" || fail "own Rule: the game did not start"

# A dangling symlink is the player's business too: the game reports the missing file itself.
rm -f "$data/Rule" && ln -s "$scratch/nowhere" "$data/Rule"
run HOME="$home" "$bindir/yamagara" || fail "symlinked Rule: exit status $?"
[ -L "$data/Rule" ] && [ ! -e "$scratch/nowhere" ] || fail "a dangling Rule symlink was replaced"
started_in "$data" || fail "symlinked Rule: the game did not start"

# ---- through a symlink to the launcher, with the arguments handed on ----
rm -rf "$home/.local"
mkdir -p "$scratch/games" && ln -s "$bindir/yamagara" "$scratch/games/yamagara"
run HOME="$home" "$scratch/games/yamagara" -platform "two words" ||
  fail "symlinked launcher: exit status $?"
started_in "$data" || fail "a symlink to the launcher did not find the game"
[ "$(sed -n '2,4p' "$report" 2>/dev/null | paste -sd '|')" = "2|-platform|two words" ] ||
  fail "the arguments were not handed on unchanged"

# ---- a broken installation without Rule still starts the game, which says what is missing ----
rm -rf "$home/.local"
mv "$rule" "$rule.away"
run HOME="$home" "$bindir/yamagara" || fail "no installed Rule: exit status $?"
started_in "$data" || fail "no installed Rule: the game was not started to report it"
[ ! -e "$data/Rule" ] || fail "a Rule was made up although none is installed"
mv "$rule.away" "$rule"

# ---- refusals: no home, and a data folder that cannot be made ----
# The game is started only to show the failure in a window: its one option and the text.
refused_with() {
  [ -f "$report" ] && [ "$(sed -n 2,3p "$report" | paste -sd '|')" = "2|--launcher-failure" ] &&
    sed -n '4,$p' "$report" | grep -q -- "$1"
}
run "$bindir/yamagara" 2>/dev/null
refused_with "HOME" || fail "without HOME the game was not told to show the failure"

rm -rf "$home/.local" && mkdir -p "$home/.local" && touch "$home/.local/share"
run HOME="$home" "$bindir/yamagara" 2>/dev/null
refused_with "$home/.local/share/yamagara" ||
  fail "a data folder that cannot be made was not shown to the player"
[ "$(head -n 1 "$report")" != "$home/.local/share/yamagara" ] || fail "started in a folder it could not make"

rm -rf "$home/.local" && mkdir -p "$data" && chmod 000 "$data"
if [ "$(id -u)" -ne 0 ]; then  # root enters any folder
  run HOME="$home" "$bindir/yamagara" 2>/dev/null
  refused_with "$data" || fail "a folder it cannot enter was not shown to the player"
fi
chmod 755 "$data"

if [ "$failures" -ne 0 ]; then
  echo "$failures launcher check(s) failed" >&2
  exit 1
fi
echo "launcher: all checks passed"
