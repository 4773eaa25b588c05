#!/bin/sh
# The printed sheets are the same wherever the program runs: rk_driver print
# of a fixture whose plan name has 42 characters (long enough for the name
# box to give way) under Qt's offscreen platform and under a real X server
# (Xvfb, with the font settings of a desktop: full hinting, sub-pixel order,
# 96 dpi, read as a desktop session reads them), every sheet of both lists, must give the same words in the same
# boxes (pdftotext -bbox; the creation time aside).
#
#   print_platforms_test.sh DRIVER FIXTURE
#
# Exit status 77 (the test is skipped) where Xvfb or pdftotext is missing or
# no X server can start.
set -u
DRIVER=$1
FIXTURE=$2

for tool in Xvfb pdftotext iconv; do
  if [ -z "$(command -v "$tool")" ]; then
    echo "print_platforms_test: $tool is not installed (scripts/setup.sh installs it); skipped"
    exit 77
  fi
done

DIR=$(mktemp -d "${TMPDIR:-/tmp}/rk-platforms.XXXXXX") || exit 1
XPID=""
stop() {
  if [ -n "$XPID" ]; then
    kill "$XPID" 2>"$DIR/kill.err"
    wait "$XPID" 2>"$DIR/kill.err"
  fi
  rm -rf "$DIR"
}
trap stop EXIT
trap 'exit 1' INT TERM
# The driver's temporary files (Qt's among them) inside the test's folder.
mkdir "$DIR/tmp" || exit 1
TMPDIR=$DIR/tmp
export TMPDIR

# The fixture with a plan name of 42 characters.
NAME="東京都杉並区高円寺南一丁目二番三号木造二階建専用住宅耐震改修計画第二期工事増築部分北側"
{
  head -n 1 "$FIXTURE"
  printf '%s\r\n' "$NAME" | iconv -f UTF-8 -t CP932
  tail -n +3 "$FIXTURE"
} >"$DIR/long.rk5" || exit 1

# An X server of its own on a free display; it keeps the root window's
# resources between clients. It listens only on an abstract socket (no
# socket file in /tmp/.X11-unix) and, run as root, writes no lock file in
# /tmp (-nolock is root's only).
Xvfb -displayfd 3 -noreset -nolisten tcp -nolisten unix -nolock -screen 0 1280x1024x24 3>"$DIR/display" \
  2>"$DIR/xvfb.log" &
XPID=$!
tries=0
while [ ! -s "$DIR/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$XPID" 2>"$DIR/kill.err"; then
    echo "print_platforms_test: no X server could start; skipped"
    cat "$DIR/xvfb.log"
    exit 77
  fi
  sleep 0.1
done
DISPLAY=:$(head -n 1 "$DIR/display")
if [ -n "$(command -v xprop)" ]; then
  DISPLAY=$DISPLAY xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER \
    "$(printf 'Xft.dpi:\t96\nXft.antialias:\t1\nXft.hinting:\t1\nXft.hintstyle:\thintfull\nXft.rgba:\trgb\n')"
fi

run() {
  platform=$1
  out=$2
  if ! "$DRIVER" print "$DIR/long.rk5" --calc both --out "$DIR/$out.pdf" >"$DIR/$out.log" 2>&1; then
    echo "print_platforms_test: rk_driver print under $platform failed"
    cat "$DIR/$out.log"
    exit 1
  fi
  pdftotext -bbox "$DIR/$out.pdf" - | grep -v 'name="CreationDate"' >"$DIR/$out.boxes"
}
(unset DISPLAY; QT_QPA_PLATFORM=offscreen; export QT_QPA_PLATFORM; run offscreen offscreen) || exit 1
# As on a desktop whose font settings Qt takes from the X resources.
(export DISPLAY; QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=XFCE; export QT_QPA_PLATFORM XDG_CURRENT_DESKTOP; run xcb x11) ||
  exit 1

words=$(grep -c '<word ' "$DIR/offscreen.boxes")
if [ "$words" -lt 1000 ] || ! grep -q '木造二階建' "$DIR/offscreen.boxes"; then
  echo "print_platforms_test: the offscreen PDF holds only $words words"
  exit 1
fi
if ! diff "$DIR/offscreen.boxes" "$DIR/x11.boxes" >"$DIR/diff"; then
  echo "print_platforms_test: the sheets' words differ between offscreen and X:"
  head -n 40 "$DIR/diff"
  exit 1
fi
echo "print_platforms_test: $words words in the same boxes under offscreen and X"
