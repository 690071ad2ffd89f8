#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $ZUV_FUZZ_DIR) and runs each
# for the given number of seconds (60 by default). Not part of the test command.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_FUZZ_DIR:-$top/build-fuzz}"
seconds="${1:-60}"
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUV_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
for fuzzer in "$build"/tests/fuzz/fuzz_*; do
  name="$(basename "$fuzzer")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  options=()
  if [[ "$name" == fuzz_RtfReader ]]; then
    seeds+=("$top/tests/platform/data")
    options+=("-dict=$top/tests/fuzz/rtf.dict")
  fi
  echo "== $name for ${seconds}s"
  (cd "$build" && "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 "${options[@]}" "$corpus" "${seeds[@]}" 2>&1 | tail -n 12)
done
