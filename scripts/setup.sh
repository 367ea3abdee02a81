#!/usr/bin/env bash
# Installs from Debian's packages what Tavrel's build and tests need, and only
# what is missing. Safe to run any number of times.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6gui6 libqt6printsupport6 libgl-dev
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools tzdata
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick desktop-file-utils
  liberfa-dev libical-dev python3-icalendar python3-vobject
  clang clang-14 libclang-rt-14-dev clang-format-14 clang-tidy clang-tidy-14 python3
  dpkg-dev file lintian appstream groff-base man-db
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
