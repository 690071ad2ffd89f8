#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $ZUV_FUZZ_DIR) and runs each
# for the given number of seconds (60 by default), seeded from the delivered data and the
# test files that fit it. Not part of the test command.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_FUZZ_DIR:-$top/build-fuzz}"
seconds="${1:-60}"
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUV_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

# libFuzzer takes seeds from folders only (a file argument is run once, not fuzzed): each
# target gets a folder of its own, made here and removed at the end.
seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
seed() {  # seed TARGET FILE...: copies the files that exist into the target's seed folder
  local folder="$seeds/$1"
  shift
  mkdir -p "$folder"
  for file in "$@"; do
    if [[ -f "$file" ]]; then cp "$file" "$folder/"; fi
  done
}

data="$top/data"
combi=("$top/bench/data/combi.dat" "$data/combi.dat")
settings=("$top/tests/fuzz/seeds/zuvmini.ini" "$top/tests/fuzz/seeds/zuv.ini")
texts=("$top"/tests/compact/data/* "$top"/tests/core/data/* "$top"/tests/platform/data/*)

# The dictionary in pieces of whole lines below the longest input (-max_len below), so that
# the fuzzers see all of it rather than its first 64 KB.
mkdir -p "$seeds/dictionary"
split -C 16384 -d -a 3 "$data/zuv.dat" "$seeds/dictionary/zuv-"
dictionary=("$seeds"/dictionary/*)

seed fuzz_RtfReader "$top"/tests/platform/data/*.rtf
seed fuzz_PlainText "${texts[@]}"
seed fuzz_IniText "$top/tests/fuzz/seeds/zuv.ini"
seed fuzz_CompactSettings "${settings[@]}"
seed fuzz_MorphRules "$data/morphs.dat"
seed fuzz_DicLines "${dictionary[@]}" "${combi[@]}"
seed fuzz_CompactDic "${dictionary[@]}"
seed fuzz_DicLoader "${dictionary[@]}"
seed fuzz_CombiDicLoader "${combi[@]}"
# Regular expressions of the find dialog, written with Russian ranges (Windows-1251).
seed fuzz_RussianRanges
printf '[\xe0-\xff]+' >"$seeds/fuzz_RussianRanges/small"
printf '\\b[\xc0-\xdf][\xe0-\xff]*\\b' >"$seeds/fuzz_RussianRanges/capital"
printf '[\xe0-\xdf\xc0-\xff]{2,}' >"$seeds/fuzz_RussianRanges/mixed"
# File names as the file system gives them: ASCII, UTF-8, and bytes that are no UTF-8.
seed fuzz_FileName
printf 'zuv.dat' >"$seeds/fuzz_FileName/ascii"
printf '/home/user/\xd1\x82\xd0\xb5\xd0\xba\xd1\x81\xd1\x82\xd1\x8b/story.txt' \
  >"$seeds/fuzz_FileName/utf8"
printf '/home/user/\xf2\xe5\xea\xf1\xf2 \xb8.txt' >"$seeds/fuzz_FileName/other"
# The rule index runs every rule against every word of its input: with long seeds it manages
# a few tens of inputs a second. Its seeds are short: each is a rule of the dictionary with
# the lines around it (in dictionary order, words of the same stem), every tenth rule.
seed fuzz_RuleIndex
LC_ALL=C awk -v out="$seeds/fuzz_RuleIndex" '
  { line[NR] = $0; if (index($0, "*") && $0 !~ /^#/ && ++rules % 10 == 1) at[++n] = NR }
  END {
    for (i = 1; i <= n; ++i) {
      file = sprintf("%s/rule-%03d", out, i)
      for (k = at[i] - 3; k <= at[i] + 4; ++k) if (k >= 1 && k <= NR) print line[k] > file
      close(file)
    }
  }' "$data/zuv.dat"

for fuzzer in "$build"/tests/fuzz/fuzz_*; do
  name="$(basename "$fuzzer")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  options=()
  if [[ "$name" == fuzz_RtfReader ]]; then options+=("-dict=$top/tests/fuzz/rtf.dict"); fi
  seedFolders=()
  if [[ -n "$(ls -A "$seeds/$name" 2>/dev/null)" ]]; then
    seedFolders+=("$seeds/$name")
  else
    echo "warning: $name has no seeds; give it some above" >&2
  fi
  echo "== $name for ${seconds}s"
  (cd "$build" && "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 "${options[@]}" "$corpus" "${seedFolders[@]}" 2>&1 |
    tail -n 12)
done
