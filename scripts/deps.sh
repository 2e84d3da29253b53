#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need: with apt-get when
# run as root, otherwise prints the one line to run. Sourced by play and test.
glyphmaze_packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
                    clang libclang-rt-14-dev clang-tidy
                    cups printer-driver-cups-pdf poppler-utils
                    desktop-file-utils appstream lintian dpkg-dev librsvg2-bin file)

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
