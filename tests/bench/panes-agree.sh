#!/usr/bin/env bash
# panes-agree.sh ZUV_BENCH DICTIONARY COMBINATIONS
set -euo pipefail
bench="$1"
top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
# Every file, the dictionaries too, in a folder whose name Windows-1251 cannot hold in part:
# the arguments reach the files as the programs' own names do.
work="$top/Café ő ёж"
mkdir "$work"
dict="$work/словарь ő.dat" combi="$work/сочетания ő.dat"
cp "$2" "$dict"
cp "$3" "$combi"

"$bench" text --dict "$dict" --mb 0.3 --seed 7 --truth "$work/truth.txt" --out "$work/text.txt" >/dev/null
for pane in memory qt qt-hidden; do
  "$bench" restore --dict "$dict" --text "$work/text.txt" --pane "$pane" --out "$work/$pane.txt" >/dev/null
done
cmp "$work/memory.txt" "$work/qt.txt"
cmp "$work/memory.txt" "$work/qt-hidden.txt"
# Measured beside the pass without the rules, the pass with them still writes what it writes.
"$bench" restore --dict "$dict" --text "$work/text.txt" --rules both --out "$work/both.txt" |
  grep -q '^rules_speed_to_no_rules='
cmp "$work/memory.txt" "$work/both.txt"
if cmp -s "$work/memory.txt" "$work/text.txt"; then
  echo "the pass changed nothing" >&2
  exit 1
fi

result="$("$bench" restore --dict "$dict" --text "$work/text.txt" --combi "$combi" \
  --answers-from "$work/truth.txt" --pane qt --out "$work/answered.txt")"
grep -q '^truth: differing_letters=0 differing_words=0$' <<<"$result" || {
  echo "$result" >&2
  exit 1
}
cmp "$work/answered.txt" "$work/truth.txt"

# A text argument is Windows-1251 text for the program.
"$bench" find --text "$work/truth.txt" --find "ещё" | grep -q '^run 1: mode=plain .* first=found ' ||
  {
    echo "find did not find ещё in the true text" >&2
    exit 1
  }

# The scorer on the same true text: the sure-only pass writes only what the true text has, and
# the answered pass restores every ё.
score="$("$bench" score --dict "$dict" --truth "$work/truth.txt" --combi "$combi")"
grep -q '^pass=sure .* wrong=0 .* precision=1.0000 ' <<<"$score" &&
  grep -q '^pass=answered .* wrong=0 missed=0 precision=1.0000 recall=1.0000 ' <<<"$score" || {
  echo "$score" >&2
  exit 1
}
