#!/bin/sh
# Installs from Debian's archive whatever the build, the program and the tests
# need and is not yet present. Does nothing (and needs no network) when all is there.
set -eu

PACKAGES="
ca-certificates
git
g++
clang
llvm
clang-format
libclang-rt-14-dev
cmake
ninja-build
pkg-config
ccache
qt6-base-dev
qt6-image-formats-plugins
libqt6svg6
qt6-translations-l10n
libgif-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
emf2svg
python3-ezdxf
fonts-ipafont-gothic
fonts-ipafont-mincho
fontconfig
locales
xvfb
xauth
xdg-utils
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
