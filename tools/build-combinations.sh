#!/usr/bin/env bash
# Rebuilds data/combi.dat, the delivered combination dictionary, from the phrase list in
# tools/combinations/ and the project's measuring text (bench/data/catalogues-ru.txt.xz):
# every phrase of the list that the text never contradicts, in the loader's order. Prints
# the refused phrases and the figures. The same inputs give the same file, byte for byte.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
lists="$top/tools/combinations"

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${ZUV_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target zuv-combibuild -j"$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The builder reads Windows-1251; the lists are UTF-8, the text is Windows-1251 already.
for list in phrases header; do
  iconv -f UTF-8 -t CP1251 "$lists/$list.txt" >"$work/$list.txt"
done
xz -dc "$top/bench/data/catalogues-ru.txt.xz" >"$work/truth.txt"

"$build/dev-bin/zuv-combibuild" --phrases "$work/phrases.txt" --truth "$work/truth.txt" \
  --header "$work/header.txt" --output "$top/data/combi.dat" | iconv -f CP1251 -t UTF-8
echo "Written: $top/data/combi.dat"
