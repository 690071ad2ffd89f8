#!/usr/bin/env bash
# Runs every measurement of bench/README.md and prints its lines. Usage:
#   bench/figures.sh [BUILD_DIR]      (default: build; the build must be a Release build)
# Texts are generated into a temporary folder and removed afterwards.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$top/build}"
bin="$build/dev-bin"
dict="$build/bin/zuv.dat"
combi="$top/bench/data/combi.dat"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "== machine"
nproc
uptime
for mb in 2 5 10 20; do
  "$bin/zuv-bench" text --dict "$dict" --mb "$mb" --seed "$mb" \
    --truth "$work/truth$mb.txt" --out "$work/text$mb.txt"
done

echo "== quality on the catalogue text"
xz -dc "$top/bench/data/catalogues-ru.txt.xz" >"$work/catalogues-ru.txt"
"$bin/zuv-bench" score --dict "$dict" --truth "$work/catalogues-ru.txt"
echo "== quality on the catalogue text with the delivered combinations"
"$bin/zuv-bench" score --dict "$dict" --truth "$work/catalogues-ru.txt" --combi "$build/bin/combi.dat"

echo "== dictionary load"
"$bin/zuv-bench" load --dict "$dict" --runs 11 | tail -1

echo "== dictionary editor: the delivered dictionary and a generated one of 200,000 lines"
"$bin/zuv-bench" dicedit --dict "$dict" --runs 5 2>/dev/null | grep -v '^run'
"$bin/zuv-bench" dicedit --dict "$dict" --lines 200000 --runs 5 2>/dev/null | grep -v '^run'

echo "== pass, 20 MB"
"$bin/zuv-bench" restore --dict "$dict" --text "$work/text20.txt" --runs 5 | tail -1
"$bin/zuv-bench" restore --dict "$dict" --text "$work/text20.txt" --combi "$combi" --runs 3 | tail -1
"$bin/zuv-bench" restore --dict "$dict" --text "$work/text20.txt" --pane qt-hidden --runs 3 \
  2>/dev/null | tail -1
"$bin/zuv-bench" restore --dict "$dict" --text "$work/text20.txt" --pane qt --runs 1 \
  2>/dev/null | tail -1

echo "== the rules' cost: the pass with the delivered rules beside the same word forms without them"
tr '\270\250' '\345\305' <"$work/catalogues-ru.txt" >"$work/catalogues-ye.txt"
for text in catalogues-ye text20; do
  "$bin/zuv-bench" restore --dict "$dict" --text "$work/$text.txt" --rules both --runs 11 | tail -3
done

echo "== find next, 20 MB"
for mode in plain regexp; do
  "$bin/zuv-bench" find --text "$work/text20.txt" --find "нетакогослова" --mode "$mode" \
    --runs 5 2>/dev/null | grep -v "^run"
done
"$bin/zuv-bench" find --text "$work/text20.txt" --find '[а-я]+ёжик\b' --mode regexp --runs 5 \
  2>/dev/null | tail -1

echo "== growth with the text"
for mb in 2 5 10 20; do
  for pane in memory qt-hidden qt; do
    "$bin/zuv-bench" restore --dict "$dict" --text "$work/text$mb.txt" --pane "$pane" \
      2>/dev/null | tail -1
  done
done

echo "== one line holding the whole text (no line breaks)"
for mb in 1 2; do
  head -c "${mb}000000" "$work/text2.txt" | tr '\r\n' '  ' >"$work/oneline$mb.txt"
  for pane in memory qt-hidden qt; do
    "$bin/zuv-bench" restore --dict "$dict" --text "$work/oneline$mb.txt" --pane "$pane" \
      2>/dev/null | tail -1
  done
done

echo "== zuv itself: opening a text and one pass (virtual X server)"
for mb in 2 20; do
  "$top/bench/zuv-memory.sh" "${1:-$top/build}" "$work/text$mb.txt"
done

echo "== quality: questions answered from the true text"
"$bin/zuv-bench" restore --dict "$dict" --text "$work/text2.txt" --answers-from "$work/truth2.txt" \
  --combi "$combi" | tail -2

echo "== Google Benchmark"
"$bin/zuv_benchmarks" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_filter='CompareWords|FindWordForm|IndexBuild|MatchRule|PassDelivered|Baseline' \
  2>&1 | grep -E 'median|Load'
