#!/usr/bin/env bash
# Plays the game headless over every screen of the map and its overlays and a burger shift, and
# writes a PNG of each, 960 x 640 or of the given screen size.
# Usage: tools/screenshots/make_screenshots.sh PANTOVIA_EXECUTABLE [OUT_DIR] [WIDTHxHEIGHT]
# The shops need the connectivity probe to succeed: a listener on a loopback port stands in for the
# network while the run lasts.
set -euo pipefail
exe=${1:?usage: $0 PANTOVIA_EXECUTABLE [OUT_DIR] [WIDTHxHEIGHT]}
out=${2:-screenshots}
size=${3:-960x640}
# On a screen taller than 3:2 the header and the corner buttons move out with the visible edges:
# top is the content y of the visible top edge (0 or less), bottom that of the bottom edge.
read -r top bottom < <(awk -v s="$size" 'BEGIN { split(s, a, "x"); h = 480 * a[2] / a[1];
  if (h < 320) h = 320; printf "%.1f %.1f\n", (320 - h) / 2, 320 + (h - 320) / 2 }')
header_y=$(awk -v t="$top" 'BEGIN { print t + 14 }')
corner_y=$(awk -v b="$bottom" 'BEGIN { print b - 27 }')
# The wheel's spin button sits in the bottom right corner of the visible screen.
read -r spin_x spin_y < <(awk -v s="$size" -v b="$bottom" 'BEGIN { split(s, a, "x"); w = 320 * a[1] / a[2];
  if (w < 480) w = 480; printf "%.1f %.1f\n", 240 + w / 2 - 60, b - 28 }')
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'kill $listener 2>/dev/null || true; rm -rf "$work"' EXIT

port_file="$work/port"
python3 - "$port_file" <<'PY' &
import socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
open(sys.argv[1], "w").write(str(s.getsockname()[1]))
while True:
    c, _ = s.accept()
    c.close()
PY
listener=$!
for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
port=$(cat "$port_file")

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TZ=UTC
run() {  # run NAME [options...] < script
  local name=$1; shift
  rm -rf "$work/save-$name"
  "$exe" --headless --script /dev/stdin --save-dir "$work/save-$name" --seed 7 \
    --start-time 2027-01-03T10:00:00 --probe-port "$port" --screen-size "$size" "$@" > "$work/$name.log"
}

run map <<EOF2
wait 1000
screenshot $out/map.png
tap 87 208
wait 600
screenshot $out/ov_dialog_card.png
tap 240 275
wait 1000
screenshot $out/ov_dialog_chooser_over_map.png
tap 240 275
wait 600
screenshot $out/ov_upgrades.png
tap 450 24
wait 1000
tap 450 24
wait 1000
tap 404 $corner_y
wait 600
screenshot $out/ov_achievements.png
tap 450 24
wait 600
tap 453 $corner_y
wait 600
screenshot $out/ov_settings.png
tap 450 24
wait 600
tap 267 180
wait 600
screenshot $out/minigame.png
quit
EOF2

run shops --platform ios --store apple <<EOF2
wait 1000
tap 47 $header_y
wait 600
screenshot $out/ov_shop_coins.png
tap 450 24
wait 600
tap 177 $header_y
wait 600
screenshot $out/ov_shop_gems.png
tap 450 24
wait 600
quit
EOF2

run shift <<EOF2
wait 1000
tap 87 208
wait 600
tap 240 275
wait 1000
tap 80 105
wait 9000
screenshot $out/game_station_1.png
wait 71000
screenshot $out/ov_end_level.png
tap 450 22
wait 1000
screenshot $out/ov_dialog_chooser_over_restaurant.png
quit
EOF2

# The free-spin message comes on the first map of a later local day than the profile's first.
fs="$work/save-freespin"
"$exe" --headless --script /dev/stdin --save-dir "$fs" --start-time 2027-01-03T10:00:00 --screen-size "$size" > /dev/null <<EOF2
wait 100
quit
EOF2
"$exe" --headless --script /dev/stdin --save-dir "$fs" --start-time 2027-01-04T10:00:00 --screen-size "$size" > "$work/freespin.log" <<EOF2
wait 1500
screenshot $out/ov_dialog_small.png
tap 380 94
wait 600
tap 267 180
wait 600
screenshot $out/minigame_freespin.png
tap $spin_x $spin_y
wait 400
screenshot $out/minigame_spinning.png
wait 30000
screenshot $out/minigame_prize.png
quit
EOF2
true
echo "Screenshots in $out"
