#!/usr/bin/env bash
# Usage: review_test.sh REVIEW SIM WORK
# The verdict from the command line: the same bytes on every run and any number of threads, a
# log that does not replay refused with its line and nothing reviewed, a log of several games
# reviewed game by game, and the options.
set -u
review=$1
sim=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failed=0
Fail() {
  echo "FAILED: $*"
  failed=1
}

"$sim" --games 3 --seed 11 --seat0 child --log three.jsonl >/dev/null || Fail "the simulator"
# The first game alone, as the desktop game keeps it.
awk '/"ev":"game"/ { n++ } n == 1' three.jsonl | sed 's/"seat0":"child"/"seat0":"human"/' \
  >one.jsonl

# Two runs, on one thread and on three: the same bytes.
"$review" --samples 24 one.jsonl >a.txt 2>err.txt || Fail "one game: status $?: $(head -1 err.txt)"
"$review" --samples 24 --jobs 3 one.jsonl >b.txt 2>err.txt || Fail "one game on threads: status $?"
cmp -s a.txt b.txt || Fail "two runs of one game differ"
[ "$(grep -c '"ev":"choice"' a.txt)" -ge 72 ] || Fail "one game: fewer choices than six hand plays a month"
[ "$(tail -1 a.txt | grep -c '"ev":"summary","game":1,"seat0":"human"')" = 1 ] ||
  Fail "one game: the last line is not its summary: $(tail -1 a.txt)"
grep -q '"ev":"total"' a.txt && Fail "one game: a total over games"
# Each choice line: its options, the chosen and best cards, the loss and a mark.
grep '"ev":"choice"' a.txt | grep -qvE '^\{"ev":"choice","game":1,"line":[0-9]+,"month":([1-9]|1[0-2]),"half":[0-9]+,"choice":"(hand|field)","options":\[\{"card":[0-9]+,"points":-?[0-9]+\.[0-9]{2},"error":[0-9]+\.[0-9]{2}\}(,\{[^}]*\})+\],"chosen":[0-9]+,"best":[0-9]+,"loss":[0-9]+\.[0-9]{2},"error":[0-9]+\.[0-9]{2},"mark":"(best|inexact|疑問手|悪手)"\}$' &&
  Fail "a choice line not as it should be: $(grep '"ev":"choice"' a.txt | grep -vE '"mark"' | head -1)"

# A game kept with 名人's hint shown is reviewed as any other.
sed '1s/}$/,"assisted":true}/' one.jsonl >assisted.jsonl
head -1 assisted.jsonl | grep -q '"assisted":true}$' || Fail "no assisted game line to review"
"$review" --samples 24 assisted.jsonl >d.txt 2>err.txt || Fail "an assisted game: status $?: $(head -1 err.txt)"
cmp -s a.txt d.txt || Fail "an assisted game reviewed otherwise"

# Several games: each reviewed in turn, each line naming its game, then the total.
"$review" --samples 12 --jobs 2 three.jsonl >c.txt 2>err.txt || Fail "three games: status $?"
games=$(grep -o '^{"ev":"[a-z]*","game":[0-9]*' c.txt | sed 's/.*"game"://' | uniq | tr '\n' ' ')
[ "$games" = "1 2 3 " ] || Fail "three games reviewed in the order $games"
[ "$(grep -c '"ev":"summary"' c.txt)" = 3 ] || Fail "three games: not three summaries"
tail -1 c.txt | grep -q '^{"ev":"total","games":3,' || Fail "three games: no total last"

# A damaged line: refused with its number, status 1, nothing reviewed.
n=$(grep -n '"ev":"play"' one.jsonl | sed -n 9p | cut -d: -f1)
awk -v n="$n" 'NR == n { sub(/"card":[0-9]+/, "\"card\":47") } { print }' one.jsonl >bad.jsonl
"$review" --samples 12 bad.jsonl >out.txt 2>err.txt
rc=$?
[ "$rc" = 1 ] || Fail "a damaged log: status $rc, not 1"
grep -q "line $n: " err.txt || Fail "a damaged log: line $n is not named: $(head -1 err.txt)"
[ -s out.txt ] && Fail "a damaged log: choices printed"
head -c 1000 one.jsonl >cut.jsonl
"$review" cut.jsonl >out.txt 2>err.txt
[ $? = 1 ] && grep -q "line " err.txt || Fail "a log cut short: $(head -1 err.txt)"
"$review" "$work" >out.txt 2>err.txt
[ $? = 1 ] || Fail "a folder given as the log"
"$review" no-such.jsonl >out.txt 2>err.txt
[ $? = 1 ] || Fail "a missing log"

# A wrong option: status 2 and what it wants.
while IFS='|' read -r args said; do
  [ -z "$args" ] && continue
  read -ra words <<<"$args"
  "$review" "${words[@]}" >out.txt 2>err.txt
  rc=$?
  [ "$rc" = 2 ] || Fail "$args: status $rc, not 2"
  grep -qF -- "$said" err.txt || Fail "$args: the message does not say \"$said\": $(head -1 err.txt)"
  [ -s out.txt ] && Fail "$args: reviewed"
done <<'CASES'
--samples 1 one.jsonl|--samples wants a whole number from 2 to 1048576, not "1"
--samples 1048577 one.jsonl|--samples wants a whole number
--samples -5 one.jsonl|--samples wants a whole number
--jobs 0 one.jsonl|--jobs wants a whole number from 1 to 256, not "0"
--jobs 3x one.jsonl|--jobs wants a whole number
one.jsonl --jobs|--jobs wants a value
--fast one.jsonl|unknown option "--fast"
one.jsonl one.jsonl|unknown option "one.jsonl"
--samples 12|no log given
CASES

exit $failed
