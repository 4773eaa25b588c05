#!/bin/sh
# rk_driver print --out onto what is no file: a pipe, a device node (where
# this user may make one), a symbolic link that loops, a folder, a link to a
# folder, and the question for the file answered with no name. Each is
# refused: exit status 1, the PDF message with the path (none for no name)
# and the reason, and the entry stays what it was, with nothing left beside
# it or in it.
#
#   print_target_test.sh DRIVER FIXTURE
set -u
DRIVER=$1
FIXTURE=$2
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/rk-target.XXXXXX") || exit 1
trap 'rm -rf "$ROOT"' EXIT
# The targets in a folder of their own; the driver's temporary files (Qt's
# among them) in another inside the test's folder.
DIR=$ROOT/targets
mkdir "$DIR" "$ROOT/tmp" || exit 1
TMPDIR=$ROOT/tmp
export TMPDIR

mkfifo "$DIR/pipe.pdf" || exit 1
ln -s loop.pdf "$DIR/loop.pdf"
mkdir "$DIR/folder.pdf" || exit 1
ln -s folder.pdf "$DIR/folderlink.pdf"
# "-" stands for the empty name.
targets="pipe.pdf loop.pdf folder.pdf folderlink.pdf -"
if mknod "$DIR/device.pdf" c 1 3 2>"$ROOT/mknod.err"; then
  targets="$targets device.pdf"
else
  echo "print_target_test: no device node can be made here; the others are checked"
fi
listing() {
  ls -lR "$DIR" | sed 's/ [A-Z][a-z][a-z] .* / /'
}
before=$(listing)
MESSAGE="message	PDFファイルに書き込めません！"
status=0
# From the targets' folder, so that a file written under a relative name
# would show in it.
cd "$DIR" || exit 1
for t in $targets; do
  # The start of the message line the target gets: the path and the reason
  # on fields of their own.
  case $t in
    -) out=""; want="$MESSAGE	（ファイル名がありません）" ;;
    folder.pdf | folderlink.pdf) out=$DIR/$t; want="$MESSAGE	$out	（フォルダです）" ;;
    *) out=$DIR/$t; want="$MESSAGE	$out	（" ;;
  esac
  lines=$("$DRIVER" print "$FIXTURE" --check 1.0 --out "$out" 2>&1)
  rc=$?
  if [ "$rc" -ne 1 ]; then
    echo "print_target_test: $t: exit status $rc, not 1"
    status=1
  fi
  found=no
  while IFS= read -r line; do
    case $line in "$want"*) found=yes ;; esac
  done <<EOF
$lines
EOF
  if [ "$found" != yes ]; then
    echo "print_target_test: $t: no line beginning \"$want\":"
    printf '%s\n' "$lines"
    status=1
  fi
done
[ -p "$DIR/pipe.pdf" ] || { echo "print_target_test: the pipe was replaced"; status=1; }
[ -L "$DIR/loop.pdf" ] || { echo "print_target_test: the link was replaced"; status=1; }
[ -d "$DIR/folder.pdf" ] && [ ! -L "$DIR/folder.pdf" ] || { echo "print_target_test: the folder was replaced"; status=1; }
[ "$(readlink "$DIR/folderlink.pdf")" = folder.pdf ] ||
  { echo "print_target_test: the link to the folder was replaced"; status=1; }
case " $targets " in
  *" device.pdf "*) [ -c "$DIR/device.pdf" ] || { echo "print_target_test: the device was replaced"; status=1; } ;;
esac
after=$(listing)
if [ "$before" != "$after" ]; then
  echo "print_target_test: the folder changed:"
  ls -laR "$DIR"
  status=1
fi
exit "$status"
