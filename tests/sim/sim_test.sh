#!/usr/bin/env bash
# Usage: sim_test.sh SIM WORK SANITIZED
# The simulator's options, its memory over a run of many games on threads, and its log on any
# number of threads.
set -u
sim=$1
work=$2
sanitized=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failed=0
Fail() {
  echo "FAILED: $*"
  failed=1
}

# A wrong option: status 2, a message naming the option, no game played.
while IFS='|' read -r args said; do
  [ -z "$args" ] && continue
  read -ra words <<<"$args"
  for i in "${!words[@]}"; do words[i]=${words[i]//_/ }; done
  timeout 10 "$sim" "${words[@]}" >out.txt 2>err.txt
  rc=$?
  [ "$rc" = 2 ] || Fail "$args: status $rc, not 2"
  grep -qF -- "$said" err.txt || Fail "$args: the message does not say \"$said\": $(head -1 err.txt)"
  [ -s out.txt ] && Fail "$args: played games"
done <<'CASES'
--games _-1|--games wants a whole number from 0 to 2147483647, not " -1"
--games -1|--games wants a whole number from 0 to 2147483647, not "-1"
--games +3|--games wants a whole number from 0 to 2147483647, not "+3"
--games 3x|--games wants a whole number from 0 to 2147483647, not "3x"
--games 2147483648|--games wants a whole number from 0 to 2147483647
--games 1000000000000|--games wants a whole number
--games 18446744073709551616|--games wants a whole number
--seed -1|--seed wants a whole number from 0 to 18446744073709551615, not "-1"
--seed 18446744073709551616|--seed wants a whole number
--seed 0x10|--seed wants a whole number
--jobs 0|--jobs wants a whole number from 1 to 256, not "0"
--jobs 257|--jobs wants a whole number from 1 to 256
--jobs _2|--jobs wants a whole number
--games 3 --jobs|--jobs wants a value
--seat0 nobody|--seat0 wants ordinary, child, random, master or beginner, not "nobody"
--com1 random|--com1 wants ordinary, child, master or beginner, not "random"
--com2 x|--com2 wants
--gmaes 3|unknown option "--gmaes"
CASES

# The memory of a run on threads is that of the threads, not of the games: under a limit of
# 1 GB of address space a run of a hundred million or of 2^31-1 games still plays when it is
# stopped two seconds in.
if [ "$sanitized" != 1 ]; then
  for games in 100000000 2147483647; do
    for log in "" "--log /dev/null"; do
      # shellcheck disable=SC2086
      (ulimit -v 1000000 && exec timeout 2 "$sim" --games $games --jobs 2 $log) \
        >out.txt 2>err.txt
      rc=$?
      [ "$rc" = 124 ] || Fail "--games $games --jobs 2 $log: status $rc: $(head -1 err.txt)"
    done
  done
fi

# Many more games than the threads keep in hand: the same log, every game once and in its
# order, on one thread or several.
for strength in ordinary random; do
  for jobs in 1 3 8; do
    "$sim" --games 150 --seed 11 --seat0 $strength --jobs $jobs --log "log-$jobs.jsonl" \
      >/dev/null || Fail "--jobs $jobs: status $?"
  done
  cmp -s log-1.jsonl log-3.jsonl || Fail "$strength: --jobs 3 wrote another log than --jobs 1"
  cmp -s log-1.jsonl log-8.jsonl || Fail "$strength: --jobs 8 wrote another log than --jobs 1"
  numbers=$(grep -o '"ev":"game","game":[0-9]*' log-8.jsonl | grep -o '[0-9]*$' | tr '\n' ' ')
  [ "$numbers" = "$(seq -s ' ' 1 150) " ] || Fail "$strength: the games are not 1..150 in order"
done

[ "$failed" = 0 ] && echo "sim_test passed" && rm -rf "$work"
exit "$failed"
