#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tobrelin need, and only those
# that are missing. Says nothing when everything is already there.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format  # the build and its format check
    clang libclang-rt-14-dev                  # the sanitizer build and its fuzz targets
    qt6-base-dev libjpeg-dev libxcb1-dev      # the libraries
    qt6-translations-l10n                     # Qt's own texts in the user's language
    libxcb-damage0-dev libxcb-xtest0-dev      # the start-up benchmark watches the X server
    fonts-dejavu-core fonts-wine              # faces with Cyrillic; one with the reference metrics
    fonts-dejavu-extra                        # a bold that is heavier than the regular face
    fonts-roboto-unhinted                     # 8-point text on a dense screen
    xvfb openbox xdotool x11-utils xclip imagemagick  # end-to-end tests and screenshots
    libxcb-xfixes0-dev                        # the end-to-end tests read the pointer's cursor
    at-spi2-core python3-pyatspi              # the end-to-end test of what a screen reader hears
    desktop-file-utils appstream dpkg-dev file        # the desktop files' validators, the package
    python3                                   # writes and checks the identifier lists
    dbus-daemon                               # a live session bus for the end-to-end tests
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $EUID -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq >/dev/null
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
