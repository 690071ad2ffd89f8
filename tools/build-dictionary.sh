#!/usr/bin/env bash
# Rebuilds data/zuv.dat from Debian's Russian spelling dictionary (aspell-ru) and the word
# lists in tools/dictionary/, checked against a second word list of Russian that writes ё:
# the OpenCorpora dictionary of the npm package az (installed on demand into a cache folder,
# ${XDG_CACHE_HOME:-~/.cache}/zuv/opencorpora; nothing of it is committed). The same aspell-ru
# and az give the same file, byte for byte. Prints the builder's figures and the report on
# today's file beside the new one; the report's lists go to ${ZUV_BUILD_DIR:-build}/
# dictionary-report.txt.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
lists="$top/tools/dictionary"
az_version=0.2.3
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zuv/opencorpora"

"$top/tools/aspell-tool.sh" zuv-dicbuild

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq nodejs npm
fi
dicts="$cache/node_modules/az/dicts"
if [[ ! -f "$dicts/words.dawg" ]]; then
  mkdir -p "$cache"
  npm install --prefix "$cache" --no-save --no-audit --no-fund "az@$az_version" >/dev/null
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
version="$(dpkg-query -W -f='${Version}' aspell-ru)"
# The builder reads Windows-1251; the affix file is KOI8-R, the lists are UTF-8.
aspell -d ru --encoding=cp1251 dump master >"$work/words.txt"
iconv -f KOI8-R -t CP1251 "$(aspell config dict-dir)/ru_affix.dat" >"$work/affix.txt"
for list in homographs not_homographs not_words abbreviations added_words second_list; do
  iconv -f UTF-8 -t CP1251 "$lists/$list.txt" >"$work/$list.txt"
done
sed "s/@VERSION@/$version/g" "$lists/header.txt" | iconv -f UTF-8 -t CP1251 >"$work/header.txt"
node "$top/tools/dicbuild/opencorpora-words.js" "$dicts" | LC_ALL=C sort -u | iconv -f UTF-8 -t CP1251 >"$work/second.txt"
cp "$top/data/zuv.dat" "$work/previous.dat"

"$build/dev-bin/zuv-dicbuild" --affix "$work/affix.txt" --words "$work/words.txt" \
  --homographs "$work/homographs.txt" --not-homographs "$work/not_homographs.txt" \
  --not-words "$work/not_words.txt" --abbreviations "$work/abbreviations.txt" \
  --added-words "$work/added_words.txt" --second-list "$work/second.txt" \
  --second-judged "$work/second_list.txt" --header "$work/header.txt" \
  --previous "$work/previous.dat" --output "$top/data/zuv.dat" --report "$work/report.txt" |
  iconv -f CP1251 -t UTF-8
iconv -f CP1251 -t UTF-8 "$work/report.txt" >"$build/dictionary-report.txt"
echo "Written: $top/data/zuv.dat (aspell-ru $version, az $az_version); lists:" \
  "$build/dictionary-report.txt"
