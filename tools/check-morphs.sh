#!/usr/bin/env bash
# Checks the word-form rules data/morphs.dat against data, as tools/build-dictionary.sh builds
# zuv.dat: for every form of data/zuv.dat and every word the collecting pass finds in the
# measuring text of bench/data, the forms of the rule the word-form dialog offers first.
# Prints (a) the ё-forms that are no words while their е-spelling is a word of aspell-ru,
# (b) per rule offered first, the share of all its forms that are words (with ё: of zuv.dat
# or the hand-checked list; without ё: of aspell-ru) and the rules below 90 %, (c) the words
# no rule fits; and writes tools/morphcheck/check-words.txt, the list the test on the
# delivered rules checks them with (without aspell-ru). Run it again whenever morphs.dat or
# zuv.dat changes.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"

"$top/tools/aspell-tool.sh" zuv-morphcheck

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# aspell-ru's list with its affixes expanded: every word form it knows.
aspell -d ru --encoding=cp1251 dump master | aspell -l ru -d ru --encoding=cp1251 expand \
  >"$work/aspell.txt"
xz -dc "$top/bench/data/catalogues-ru.txt.xz" >"$work/text.txt"
iconv -f UTF-8 -t CP1251 "$top/tools/morphcheck/yo_forms.txt" >"$work/yo_forms.txt"

"$build/dev-bin/zuv-morphcheck" --rules "$top/data/morphs.dat" --dict "$top/data/zuv.dat" \
  --aspell "$work/aspell.txt" --text "$work/text.txt" --forms "$work/yo_forms.txt" \
  --write-list "$top/tools/morphcheck/check-words.txt" | iconv -f CP1251 -t UTF-8
echo "Written: $top/tools/morphcheck/check-words.txt"
