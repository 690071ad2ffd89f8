#!/usr/bin/env bash
# Rebuilds data/zuv.dat from Debian's Russian spelling dictionary (aspell-ru) and the word
# lists in tools/dictionary/. The same aspell-ru gives the same file, byte for byte.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
lists="$top/tools/dictionary"

"$top/tools/aspell-tool.sh" zuv-dicbuild

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
version="$(dpkg-query -W -f='${Version}' aspell-ru)"
# The builder reads Windows-1251; the affix file is KOI8-R, the lists are UTF-8.
aspell -d ru --encoding=cp1251 dump master >"$work/words.txt"
iconv -f KOI8-R -t CP1251 "$(aspell config dict-dir)/ru_affix.dat" >"$work/affix.txt"
for list in homographs not_homographs not_words abbreviations; do
  iconv -f UTF-8 -t CP1251 "$lists/$list.txt" >"$work/$list.txt"
done
sed "s/@VERSION@/$version/g" "$lists/header.txt" | iconv -f UTF-8 -t CP1251 >"$work/header.txt"

"$build/dev-bin/zuv-dicbuild" --affix "$work/affix.txt" --words "$work/words.txt" \
  --homographs "$work/homographs.txt" --not-homographs "$work/not_homographs.txt" \
  --not-words "$work/not_words.txt" --abbreviations "$work/abbreviations.txt" \
  --header "$work/header.txt" --output "$top/data/zuv.dat" | iconv -f CP1251 -t UTF-8
echo "Written: $top/data/zuv.dat (aspell-ru $version)"
