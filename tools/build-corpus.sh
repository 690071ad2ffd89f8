#!/usr/bin/env bash
# Builds the measuring text of the delivered dictionary from the Russian translations (gettext
# catalogues) of Debian packages: every translated message once, one a line, Windows-1251.
# A catalogue whose translators often write е where the dictionary has a sure ё would teach the
# measurement wrong answers, so each one is measured first with the given dictionary: the sure-
# only pass is run over it as it stands, and the words it changes are words written with е that
# the dictionary writes with ё. A catalogue is kept when such words are at most 5 % of those
# words and the words written with ё together.
#
#   tools/build-corpus.sh --dict DICT --out TEXT [--bench ZUV_BENCH] [--keep DIR]
#
# Needs apt-get (the packages are downloaded, never installed), dpkg-deb, gettext's msgunfmt
# and msgexec, iconv, perl. Prints the measurement of every catalogue and the totals.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The packages and their licences (the catalogues share their package's licence); listed in
# bench/data/README.md beside the text.
packages=(
  libreoffice-l10n-ru  # MPL-2.0
  postgresql-15        # PostgreSQL licence
  postgresql-client-15 # PostgreSQL licence
  vlc-l10n             # GPL-2+, LGPL-2.1+
  dpkg                 # GPL-2+
  libdpkg-perl         # GPL-2+
  apt                  # GPL-2+
  libapt-pkg6.0        # GPL-2+
  bash                 # GPL-3+
  binutils-common      # GPL-3+
  make                 # GPL-3+
  login                # BSD-3-clause (shadow)
  adduser              # GPL-2+
  psmisc               # GPL-2+
  man-db               # GPL-2+
  systemd              # LGPL-2.1+
  libgstreamer1.0-0    # LGPL-2.1+
  shared-mime-info     # GPL-2+
  xkb-data             # MIT/X11
)
max_percent=5

dict="" out="" bench="$top/build/dev-bin/zuv-bench" keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --dict) dict="$2" ;;
    --out) out="$2" ;;
    --bench) bench="$2" ;;
    --keep) keep="$2" ;;
    *) echo "usage: $0 --dict DICT --out TEXT [--bench ZUV_BENCH] [--keep DIR]" >&2; exit 2 ;;
  esac
  shift 2
done
[[ -n "$dict" && -n "$out" ]] || { echo "usage: $0 --dict DICT --out TEXT" >&2; exit 2; }
[[ -x "$bench" ]] || { echo "no zuv-bench at $bench (build the project first)" >&2; exit 1; }

work="${keep:-$(mktemp -d)}"
mkdir -p "$work/deb" "$work/root" "$work/text"
[[ -n "$keep" ]] || trap 'rm -rf "$work"' EXIT

(cd "$work/deb" && apt-get download "${packages[@]}" >/dev/null)
for deb in "$work"/deb/*.deb; do dpkg-deb -x "$deb" "$work/root"; done

# The messages of one catalogue, one a line: line breaks inside a message become blanks,
# the keyboard-accelerator marks (~ & _) go, and the text is turned into Windows-1251.
catalogue_text() {
  msgunfmt "$1" | msgexec -i - sh -c 'tr "\n" " "; echo' |
    perl -CSD -ne 's/[~&_]//g; s/\s+/ /g; s/^ | $//g; print "$_\n" if /\p{Cyrillic}/' |
    iconv -c -f UTF-8 -t CP1251
}

# Words of Russian letters in a Windows-1251 text, and the words with ё among them.
count_words() { LC_ALL=C grep -o $'[\xC0-\xFF\xA8\xB8]\\+' "$1" | wc -l; }
count_zuv_words() { LC_ALL=C grep -o $'[\xC0-\xFF\xA8\xB8]\\+' "$1" | LC_ALL=C grep -c $'[\xA8\xB8]' || true; }

kept=()
while IFS= read -r mo; do
  name="$(basename "$mo" .mo)"
  text="$work/text/$name.txt"
  catalogue_text "$mo" >"$text"
  [[ -s "$text" ]] || continue
  "$bench" restore --dict "$dict" --text "$text" --out "$work/text/$name.sure" >/dev/null
  # Words the sure-only pass changed: cmp lists differing bytes; one word may differ in
  # several letters, so count the distinct words through their offsets' word numbers.
  missed="$(perl -e '
    open my $a, "<:raw", $ARGV[0]; open my $b, "<:raw", $ARGV[1];
    local $/; my ($x, $y) = (<$a>, <$b>); my $n = 0;
    while ($x =~ /[\xC0-\xFF\xA8\xB8]+/g) {
      $n++ if substr($y, $-[0], $+[0] - $-[0]) ne $&;
    }
    print $n' "$text" "$work/text/$name.sure")"
  zuv="$(count_zuv_words "$text")"
  words="$(count_words "$text")"
  seen=$((missed + zuv))
  percent=$(( seen > 0 ? missed * 100 / seen : 0 ))
  verdict=kept
  if (( seen > 0 && missed * 100 > max_percent * seen )); then verdict=dropped; else kept+=("$text"); fi
  printf '%-36s words %6d  with ё %5d  ё missed %4d (%d %%)  %s\n' "$name" "$words" "$zuv" \
    "$missed" "$percent" "$verdict"
done < <(find "$work/root" -path '*/ru/LC_MESSAGES/*.mo' | LC_ALL=C sort)

# Every message once, in the order found: catalogues repeat their own messages and each other's.
cat "${kept[@]}" | perl -ne 'print unless $seen{$_}++' >"$out"
echo "written $out: $(wc -l <"$out") lines, $(count_words "$out") words, $(count_zuv_words "$out") with ё"
