#!/usr/bin/env bash
# Sets up, builds and runs Vorel on Debian 12.
#   ./vorel.sh play   installs what is missing, builds the game and starts it
#   ./vorel.sh test   installs what is missing, builds and runs every test
set -euo pipefail
cd "$(dirname "$0")"

# Sound goes to the desktop's PulseAudio or PipeWire server through its simple
# client library (libpulse-dev to build; libpulse0 runs it).
# dpkg-dev and file are a Debian build machine's own (dpkg-dev comes with
# build-essential): CPack's Debian package reads its dependencies with them.
packages=(
  cmake g++ make pkg-config dpkg-dev file
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libpulse-dev
  libgl-dev
  fonts-comic-neue fonts-liberation2
)
test_packages=(googletest libgtest-dev libbenchmark-dev xvfb xauth)
# The Debian package: its validators, the manual page's renderers, lintian,
# and its check, which starts the installed game from its desktop entry.
test_packages+=(desktop-file-utils appstream man-db groff-base lintian dex python3-xlib)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The game alone, optimised: no tests, no benchmarks, nothing only the tests
# install.
configure_play() {
  cmake --preset release "$@"
}

case "${1:-}" in
  play)
    install_missing "${packages[@]}"
    configure_play >/dev/null
    cmake --build --preset release --target vorel
    exec ./build/release/src/app/vorel
    ;;
  test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    # What play configures must not need what only the tests install: here
    # those packages count as absent.
    rm -rf build/play-check
    configure_play -B build/play-check --no-warn-unused-cli \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
    # The whole game with its window; the machine alone without Qt under the
    # sanitizers; then the window's and the store's tests, the kill test and
    # the store's fuzz loop under the sanitizers (Qt itself uninstrumented).
    cmake --preset default
    cmake --build --preset default
    ctest --preset default
    # The Debian package of the tested build, installed on this machine and
    # started from its desktop entry on a virtual screen.
    rm -f build/default/packages/vorel_*.deb
    cpack --preset default
    # Debian's own checks of a package: any error or warning fails.
    lintian --display-info --fail-on error,warning build/default/packages/vorel_*.deb
    xvfb-run -a -s "-screen 0 1024x768x24" packaging/check-installed.py build/default/packages/vorel_*.deb
    cmake --preset machine
    cmake --build --preset machine
    ctest --preset machine
    cmake --preset ui-asan
    cmake --build --preset ui-asan
    ctest --preset ui-asan
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
