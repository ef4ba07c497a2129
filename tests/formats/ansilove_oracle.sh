#!/usr/bin/env bash
# The library's reading and writing of art against ansilove's pictures: each
# art file in <art folder>, read by the library and drawn back as binary
# text, must be the picture ansilove draws of the file itself, pixel for
# pixel; and a random screen's exported ANSI art, binary text and XBin must
# each draw the picture of the screen's own binary text, and carry the SAUCE
# record ansilove shows, the driver's title, author and group among it.
#
# Usage: ansilove_oracle.sh <art_drawing_driver> <art folder>
set -euo pipefail
driver=$1
art=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0

# draw <picture> <ansilove options...>: ansilove with iCE colours, quietly.
draw() {
  local picture=$1
  shift
  ansilove -i -q "$@" -o "$picture" >/dev/null
}

# same <name> <picture> <picture>: the pictures are equal in every pixel.
same() {
  local name=$1 left=$2 right=$3 differing
  differing=$(compare -metric AE "$left" "$right" null: 2>&1) || true
  if [[ $differing != 0 ]]; then
    echo "FAIL $name: $differing pixels differ" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

for file in "$art"/*.ans "$art"/*.bin "$art"/*.xb; do
  name=$(basename "$file")
  extension=${name##*.}
  draw "$scratch/$name.theirs.png" -S -t "$extension" "$file"
  width=$("$driver" read "$extension" "$file" "$scratch/$name.read")
  draw "$scratch/$name.ours.png" -c "$width" -t bin "$scratch/$name.read"
  same "$name" "$scratch/$name.theirs.png" "$scratch/$name.ours.png"
done

# record <name> <file> <line...>: ansilove shows each line of the file's
# SAUCE record.
record() {
  local name=$1 file=$2 shown line
  shift 2
  shown=$(ansilove -s "$file")
  for line in "$@"; do
    if ! grep -qxF "$line" <<<"$shown"; then
      echo "FAIL $name: no \"$line\" in its SAUCE record" >&2
      failures=$((failures + 1))
      return
    fi
  done
  echo "ok   $name"
}

for seed in 1 2 3; do
  folder="$scratch/screen$seed"
  mkdir "$folder"
  "$driver" export "$seed" "$folder"
  draw "$folder/screen.png" -c 80 -t bin "$folder/screen.bin"
  draw "$folder/held.png" -c 80 -t bin "$folder/held.bin"
  draw "$folder/ansi.png" -t ans "$folder/screen.ans"
  draw "$folder/sauced.png" -S -t bin "$folder/sauced.bin"
  draw "$folder/xbin.png" -t xb "$folder/screen.xb"
  same "ANSI export of screen $seed" "$folder/held.png" "$folder/ansi.png"
  same "binary text export of screen $seed" "$folder/screen.png" "$folder/sauced.png"
  same "XBin export of screen $seed" "$folder/screen.png" "$folder/xbin.png"
done

# ansilove shows the text fields whole, their padding too.
common=("Id: SAUCE v00" "Date: 20240517" "Flags: 0b00000001" "Tinfos: IBM VGA"
  "$(printf 'Title: %-35s' "The end of the game, at last!")"
  "$(printf 'Author: %-20s' "A. N. Artist")"
  "$(printf 'Group: %-20s' "Tilvern's own")")
record "ANSI export's record" "$scratch/screen1/screen.ans" "${common[@]}" \
  "Datatype: 1" "Filetype: 1" "Tinfo1: 80" "Tinfo2: 23"
record "binary text export's record" "$scratch/screen1/sauced.bin" "${common[@]}" \
  "Datatype: 5" "Filetype: 40" "Tinfo1: 80"
record "XBin export's record" "$scratch/screen1/screen.xb" "${common[@]}" \
  "Datatype: 6" "Filetype: 0" "Tinfo1: 80" "Tinfo2: 23"

((failures == 0))
