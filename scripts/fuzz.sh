#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $ZUV_FUZZ_DIR) and runs each
# for the given number of seconds (60 by default), seeded from the delivered data and the
# test files that fit it; further arguments name the targets to run (all by default). Every
# target runs even when another fails; each one's whole output goes to a log file in
# build-fuzz/logs/, and the script ends non-zero when any target failed. Not part of the test
# command.
#   scripts/fuzz.sh 600 fuzz_Pass fuzz_RtfReader
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_FUZZ_DIR:-$top/build-fuzz}"
seconds="${1:-60}"
shift || true
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUV_FUZZ=ON >/dev/null
cmake --build "$build" -j"${ZUV_FUZZ_JOBS:-$(nproc)}"

# libFuzzer takes seeds from folders only (a file argument is run once, not fuzzed): each
# target gets a folder of its own, made here and removed at the end.
seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
seed() {  # seed TARGET FILE...: copies the files that exist into the target's seed folder
  local folder="$seeds/$1" n=0
  shift
  mkdir -p "$folder"
  for file in "$@"; do
    # Numbered: files of one name from different folders (two combi.dat) are all kept.
    n=$((n + 1))
    if [[ -f "$file" ]]; then cp "$file" "$folder/$n-$(basename "$file")"; fi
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

seed fuzz_RtfReader "$top"/tests/platform/data/*.rtf "$top/tests/fuzz/seeds/many-fonts.rtf"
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

# Inputs past the readers' caps, which libFuzzer's mutations alone reach only by chance:
# RTF groups nested deeper than the reader follows, a rule line longer than it takes.
{
  printf '{\\rtf1\\ansi\\ansicpg1251 '
  for ((i = 0; i < 5000; ++i)); do printf '{\\b '; done
  printf '\xe5\xf9\xe5'
  for ((i = 0; i < 5000; ++i)); do printf '}'; done
  printf '}'
} >"$seeds/fuzz_RtfReader/deep.rtf"
{
  printf '=\xf1\xf3\xf9\r\n'
  printf 'long:%s:1:' "$(head -c 5000 /dev/zero | tr '\0' 'a')"
  printf '\xe0\r\n'
} >"$seeds/fuzz_MorphRules/long-line"

# The pass: the first byte holds the options (bit 0 FictionBook, bit 1 combinations, bit 2
# the ё check, bit 3 fast scroll, bit 4 always ask), the rest is the text: the texts of the
# tests, and pieces of the delivered dictionary written with е, its words as running text.
seed fuzz_Pass
n=0
for file in "${texts[@]}" "${dictionary[@]:0:4}"; do
  [[ -f "$file" ]] || continue
  for options in '\x00' '\x02' '\x05' '\x16'; do
    n=$((n + 1))
    if [[ "$file" == "$seeds"/dictionary/* ]]; then
      { printf "$options"; LC_ALL=C tr '\270\250\r\n' '\345\305  ' <"$file"; }
    else
      { printf "$options"; cat "$file"; }
    fi >"$seeds/fuzz_Pass/$n-$(basename "$file")"
  done
done
printf '\x01<p>\xe5\xf9\xe5 \xe2\xf1\xe5</p><binary id="x">\xe5\xf9\xe5</binary>' \
  >"$seeds/fuzz_Pass/fictionbook"
seed fuzz_SettingsValues "$top/tests/fuzz/seeds/zuv.ini"

logs="$build/logs"
mkdir -p "$logs" "$build/artifacts"
targets=("$@")
if ((${#targets[@]} == 0)); then
  for fuzzer in "$build"/tests/fuzz/fuzz_*; do targets+=("$(basename "$fuzzer")"); done
fi
failed=()
for name in "${targets[@]}"; do
  fuzzer="$build/tests/fuzz/$name"
  log="$logs/$name.log"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  options=()
  maxLen=65536
  if [[ "$name" == fuzz_RtfReader ]]; then options+=("-dict=$top/tests/fuzz/rtf.dict"); fi
  # A pass asks about nearly every word of such a text, and each answer compares the index
  # with the whole dictionary: 64 KB of words take longer than the timeout under ASan.
  if [[ "$name" == fuzz_Pass ]]; then maxLen=4096; fi
  seedFolders=()
  if [[ -n "$(ls -A "$seeds/$name" 2>/dev/null)" ]]; then
    seedFolders+=("$seeds/$name")
  else
    echo "warning: $name has no seeds; give it some above" >&2
  fi
  echo "== $name for ${seconds}s, log: $log"
  # -len_control=0: inputs may grow to -max_len at once, past the readers' caps.
  if (cd "$build" && "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$maxLen" -len_control=0 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "${options[@]}" "$corpus" "${seedFolders[@]}" >"$log" 2>&1); then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  else
    echo "FAILED: $name (whole log: $log)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' "$log" || true
    failed+=("$name")
  fi
done
if ((${#failed[@]} > 0)); then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
