#!/usr/bin/env bash
# Installs every Debian package the build, the app and the tests need.
# Idempotent: does nothing when everything is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-dev lld
  libsqlite3-dev sqlite3 nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
  libasio-dev libpng-dev libicu-dev libfmt-dev libhowardhinnant-date-dev tzdata libsecret-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libglm-dev libtinygltf-dev libstb-dev python3-fonttools
  qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri libxcb1-dev xvfb xauth xdotool
  x11-apps netpbm
  dbus-daemon dbus-bin util-linux
  fonts-material-design-icons-iconfont fonts-noto-color-emoji fonts-crosextra-caladea fonts-dejavu-core fonts-dosis locales python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The formatter tests prove their output ignores a German process locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
