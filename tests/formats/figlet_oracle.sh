#!/usr/bin/env bash
# FIGlet lettering against figlet itself: for every font Debian installs and
# for a table of cases, the library's lettering must be, row for row, what
# `figlet -f FONT -w 1000 TEXT` prints, trailing blanks trimmed. figlet is
# run with -l, which only keeps a right-to-left font's line at the left edge
# as the lettering has it (a left-to-right font's lines are there anyway).
#
# Usage: figlet_oracle.sh <figlet_lettering_driver> <folder of fonts>
set -euo pipefail
driver=$1
fonts=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
cases=0

# same <font> <text>: the driver's lettering is figlet's.
same() {
  local font=$1 text=$2
  cases=$((cases + 1))
  figlet -f "$font" -w 1000 -l -- "$text" | sed 's/ *$//' >"$scratch/theirs"
  if ! "$driver" "$font" "$text" >"$scratch/ours"; then
    echo "FAIL $(basename "$font") \"$text\": the font was refused" >&2
    failures=$((failures + 1))
  elif ! cmp -s "$scratch/theirs" "$scratch/ours"; then
    echo "FAIL $(basename "$font") \"$text\":" >&2
    diff "$scratch/theirs" "$scratch/ours" >&2 || true
    failures=$((failures + 1))
  fi
}

# with_layout <font> <name> <full layout>|old:<old layout>: a copy of the
# font whose header asks for the layout, either as its full layout or, with
# the full layout left out, as its old one; its path on standard output.
with_layout() {
  local font=$1 name=$2 layout=$3 copy="$scratch/$2.flf"
  if [[ $layout == old:* ]]; then
    awk -v old="${layout#old:}" 'NR == 1 { $5 = old; NF = 6 } { print }' "$font" >"$copy"
  else
    awk -v full="$layout" 'NR == 1 { $8 = full } { print }' "$font" >"$copy"
  fi
  echo "$copy"
}

# ascii_german <font>: whether the font draws its German letters in ASCII.
# figlet reads a font's lines as UTF-8, so it draws other bytes as they do
# not stand; the lettering takes them as they stand.
ascii_german() {
  local font=$1 header
  read -r -a header <"$font"
  local first=$((2 + header[5] + 95 * header[1]))
  ! sed -n "${first},$((first + 7 * header[1] - 1))p" "$font" | LC_ALL=C grep -q $'[\x80-\xff]'
}

# Every font Debian installs, in its own layout, in words of each kind:
# letters of both cases, digits and marks, German letters (Latin-1 bytes, as
# figlet reads its text), and blanks at the start and end.
german=$(printf '\xc4\xd6\xdc\xe4\xf6\xfc\xdf')
for font in "$fonts"/*.flf; do
  for text in 'THE END' 'Congratulations!' 'quiz 0123456789' '{[(<|/\_\|>)]}' \
    "\"'#\$%&*+,-.:;=?@^\`~" '  lead and trail  ' 'x'; do
    same "$font" "$text"
  done
  if ascii_german "$font"; then
    same "$font" "$german"
  fi
done

# Each layout forced on fonts with their own rules, and texts that bring the
# rule's pairs together: equal characters, underscores, the hierarchy,
# opposite pairs, the big X and hard blanks; and the old layout standing
# alone, 31 rules or 32 the hard blanks' rule, which figlet does not take
# from it.
standard="$fonts/standard.flf"
big="$fonts/big.flf"
slant="$fonts/slant.flf"
while read -r name layout text; do
  same "$(with_layout "$standard" "$name" "$layout")" "$text"
  same "$(with_layout "$big" "$name-big" "$layout")" "$text"
  same "$(with_layout "$slant" "$name-slant" "$layout")" "$text"
done <<'CASES'
full_width 0 THE_END|/\x
fitting 64 THE_END|/\x
universal 128 THE_END|/\x
universal_hard_blanks 128 a b  c
equal 129 HHIIll||--==
underscore 130 _|_/_\_[_]_{_}_(_)_<_>
hierarchy 132 |/\[]{}()<>|<{[(/
opposite_pairs 136 []][{}}{())(
big_x 144 /\\/><AVVA
hard_blank 160 a b  c
all_rules 191 THE END |/\_[]{}()<>
fitting_and_smushing 192 THE END |/\_
old_full_width old:-1 THE END
old_fitting old:0 THE END
old_equal old:1 HHIIll||--
old_all old:31 THE END |/\_[]{}()<>
old_hard_blank old:32 a b  c
old_63 old:63 a b  c /\
CASES

# Letters one column wide never smush, only move over blanks.
for layout in 128 129 191 old:1; do
  same "$(with_layout "$fonts/term.flf" "term-$layout" "$layout")" 'THE  END ||__'
  same "$(with_layout "$fonts/mnemonic.flf" "mnemonic-$layout" "$layout")" 'THE  END ||__'
done

echo "$cases cases, $failures failed"
((failures == 0))
