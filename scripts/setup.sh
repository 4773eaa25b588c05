#!/bin/sh
# Installs the Debian packages the build, the tests and the program need,
# and generates the decimal-comma locale the number tests run under. The
# CUPS scheduler and its tools are for the tests that print through real
# queues; they start a scheduler of their own, none runs as a service.
# Does nothing when they are all present already.
set -e
PKGS="cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev \
fonts-ipafont-gothic fonts-ipafont-mincho poppler-utils xvfb xauth x11-utils clang libclang-rt-14-dev \
qt6-translations-l10n desktop-file-utils locales \
libcups2-dev cups cups-daemon cups-client cups-filters"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ -n "$missing" ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi
