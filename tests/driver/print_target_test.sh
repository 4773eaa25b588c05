#!/bin/sh
# rk_driver print --out onto what is no file: a pipe, a device node (where
# this user may make one) and a symbolic link that loops. Each is refused:
# exit status 1, the PDF message with the path and the reason, and the entry
# stays what it was, with nothing left beside it.
#
#   print_target_test.sh DRIVER FIXTURE
set -u
DRIVER=$1
FIXTURE=$2
DIR=$(mktemp -d /tmp/rk-target.XXXXXX) || exit 1
trap 'rm -rf "$DIR"' EXIT

mkfifo "$DIR/pipe.pdf" || exit 1
ln -s loop.pdf "$DIR/loop.pdf"
targets="pipe.pdf loop.pdf"
if mknod "$DIR/device.pdf" c 1 3 2>/dev/null; then
  targets="$targets device.pdf"
else
  echo "print_target_test: no device node can be made here; the pipe and the loop are checked"
fi
before=$(ls -l "$DIR" | sed 's/ [A-Z][a-z][a-z] .* / /')
status=0
for t in $targets; do
  out=$("$DRIVER" print "$FIXTURE" --check 1.0 --out "$DIR/$t" 2>&1)
  rc=$?
  if [ "$rc" -ne 1 ]; then
    echo "print_target_test: $t: exit status $rc, not 1"
    status=1
  fi
  if ! printf '%s\n' "$out" | grep -q "^message	PDFファイルに書き込めません！	$DIR/$t	（"; then
    echo "print_target_test: $t: no PDF message with the path and the reason:"
    printf '%s\n' "$out"
    status=1
  fi
done
[ -p "$DIR/pipe.pdf" ] || { echo "print_target_test: the pipe was replaced"; status=1; }
[ -L "$DIR/loop.pdf" ] || { echo "print_target_test: the link was replaced"; status=1; }
case " $targets " in
  *" device.pdf "*) [ -c "$DIR/device.pdf" ] || { echo "print_target_test: the device was replaced"; status=1; } ;;
esac
after=$(ls -l "$DIR" | sed 's/ [A-Z][a-z][a-z] .* / /')
if [ "$before" != "$after" ]; then
  echo "print_target_test: the folder changed:"
  ls -la "$DIR"
  status=1
fi
exit "$status"
