#!/bin/sh
# Printing through real CUPS queues: starts a CUPS scheduler of its own (its
# own configuration, spool and log folder, listening on a socket in that
# folder; no system service is touched), adds the queues the tests print to,
# runs the CupsQueue tests of the GUI test program against it and stops the
# scheduler again.
#
#   cups_queue_test.sh GUI_TESTS PPD
#
# Queues printing into files of the test's folder (printed/QUEUE, each job
# over the one before); the spooled document of every job is kept. With the
# PPD (a PostScript A4 laser printer whose printable area leaves 18 pt at
# the sides and 36 pt at the top and bottom):
#   rk_a4      takes jobs
#   rk_reject  rejects jobs, with a reason
#   rk_late    takes jobs until a test sets it to reject them
#   rk_gone    deleted by a test after it chose the queue
#   rk_vanish  deleted by a test while a sheet is drawn
#   rk_partial takes jobs until a test sets it to reject them between jobs
# With a4_wide_margins.ppd beside the PPD (30 pt at the sides, 50 pt at the
# top and bottom):
#   rk_wide    takes jobs
# The tests find the spool folder in RK_TEST_CUPS_SPOOL. Exit status 77 (the
# test is skipped) where CUPS is not installed or the scheduler cannot be
# started as root. RK_KEEP_PRINT_TEST=1 keeps the folder.
set -u
GUI_TESTS=$1
PPD=$2
WIDE_PPD=$(dirname "$PPD")/a4_wide_margins.ppd
PATH=$PATH:/usr/sbin:/sbin
export PATH

for tool in cupsd lpadmin cupsreject cupsaccept lpstat; do
  if [ -z "$(command -v "$tool")" ]; then
    echo "cups_queue_test: $tool is not installed (scripts/setup.sh installs CUPS); skipped"
    exit 77
  fi
done
if [ "$(id -u)" -ne 0 ]; then
  echo "cups_queue_test: the scheduler runs as root; skipped"
  exit 77
fi

DIR=$(mktemp -d "${TMPDIR:-/tmp}/rk-cups.XXXXXX") || exit 1
# The filters run as the scheduler's user lp and read the spool from here:
# every folder above it must let others pass.
chmod 755 "$DIR"
up=$(dirname "$DIR")
while [ "$up" != "/" ]; do
  if [ -z "$(find "$up" -maxdepth 0 -perm -o+x)" ]; then
    echo "cups_queue_test: the printer system's user cannot pass through $up, above the test's folder;"
    echo "cups_queue_test: set TMPDIR to a folder others may pass through"
    rmdir "$DIR"
    exit 1
  fi
  up=$(dirname "$up")
done
mkdir -p "$DIR/etc/ppd" "$DIR/spool/tmp" "$DIR/cache" "$DIR/state" "$DIR/log" "$DIR/printed" "$DIR/tmp"
SOCKET="$DIR/cups.sock"
PID=""

stop() {
  if [ -n "$PID" ]; then
    kill "$PID" 2>"$DIR/log/kill.err"
    wait "$PID" 2>"$DIR/log/kill.err"
    PID=""
  fi
  if [ -z "${RK_KEEP_PRINT_TEST:-}" ]; then
    rm -rf "$DIR"
  else
    echo "cups_queue_test: kept $DIR"
  fi
}
trap stop EXIT
trap 'exit 1' INT TERM

cat >"$DIR/cupsd.conf" <<EOF
Listen $SOCKET
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$DIR/cups-files.conf" <<EOF
ServerRoot $DIR/etc
RequestRoot $DIR/spool
TempDir $DIR/spool/tmp
CacheDir $DIR/cache
StateDir $DIR/state
AccessLog $DIR/log/access_log
ErrorLog $DIR/log/error_log
PageLog $DIR/log/page_log
FileDevice Yes
SystemGroup root
EOF

CUPS_SERVER=$SOCKET
export CUPS_SERVER
cupsd -f -c "$DIR/cupsd.conf" -s "$DIR/cups-files.conf" >"$DIR/log/cupsd.out" 2>&1 &
PID=$!
tries=0
until lpstat -r >"$DIR/log/lpstat.out" 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$PID" 2>"$DIR/log/kill.err"; then
    echo "cups_queue_test: the scheduler did not start"
    cat "$DIR/log/cupsd.out" "$DIR/log/error_log" 2>&1
    exit 1
  fi
  sleep 0.1
done

# A scheduler that answers may still be busy starting (a loaded machine):
# each queue gets a few tries. lpadmin warns that printer drivers are
# deprecated; the queue is one all the same.
# The scheduler, root, writes the printed files itself (FileDevice Yes).
for queue in rk_a4 rk_reject rk_late rk_gone rk_vanish rk_partial rk_wide; do
  ppd=$PPD
  if [ "$queue" = rk_wide ]; then ppd=$WIDE_PPD; fi
  tries=0
  until lpadmin -p "$queue" -v "file://$DIR/printed/$queue" -P "$ppd" -E 2>"$DIR/log/lpadmin.err"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 50 ]; then
      echo "cups_queue_test: cannot add the queue $queue"
      cat "$DIR/log/lpadmin.err" "$DIR/log/error_log" 2>&1
      exit 1
    fi
    sleep 0.2
  done
done
cupsreject -r "トレイに用紙がありません" rk_reject || exit 1

RK_TEST_CUPS_SPOOL="$DIR/spool"
export RK_TEST_CUPS_SPOOL
# The tests' temporary files (Qt's among them) inside the test's folder.
TMPDIR=$DIR/tmp
export TMPDIR
"$GUI_TESTS" --gtest_filter='CupsQueue*'
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "cups_queue_test: scheduler log:"
  cat "$DIR/log/error_log" 2>&1
fi
exit "$rc"
