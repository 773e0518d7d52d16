#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; quiet and quick when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtk-3-dev libpng-dev zlib1g-dev fonts-arphic-uming fontconfig fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps x11-utils imagemagick time openbox weston
  xsettingsd libglib2.0-bin
  mutter xwayland kwin-wayland kwin-style-breeze libgl1-mesa-dri python3-gi gir1.2-gtk-3.0
  libxtst-dev valgrind
  at-spi2-core python3-pyatspi dbus gettext locales
  orca speech-dispatcher libao4 dconf-service dconf-gsettings-backend gsettings-desktop-schemas
  desktop-file-utils appstream dpkg-dev file
  build-essential debhelper lintian man-db
  clang libclang-rt-14-dev clang-format clang-tidy
  g++-mingw-w64-x86-64-posix wine wine64 wixl zip unzip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}; run as root or install them with apt-get." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
