#!/usr/bin/env bash
# Installs the Debian packages every script needs: with apt-get when run as
# root, otherwise prints the one line to run. Sourced by play and test; the
# scripts that run the game on a display of its own (screenshots, the
# screen-reader check, the start-up and idle benchmarks) source it too.
glyphmaze_packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
                    gettext locales qt6-translations-l10n
                    clang libclang-rt-14-dev clang-tidy clang-format-14
                    cups printer-driver-cups-pdf poppler-utils
                    desktop-file-utils appstream lintian dpkg-dev librsvg2-bin file
                    xvfb xauth x11-utils xdotool imagemagick
                    dbus dbus-bin at-spi2-core python3-pyatspi)

glyphmaze_missing_packages() {
  local p
  for p in "${glyphmaze_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s ' "$p"
  done
}

glyphmaze_install_deps() {
  local missing
  missing=$(glyphmaze_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing >/dev/null || {
      echo "apt-get could not install: $missing" >&2
      return 1
    }
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y $missing"
    return 1
  fi
}
