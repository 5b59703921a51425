#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the build and the tests need; does nothing
# for packages already present. Uses sudo only when not root.
#   scripts/deps.sh           the Qt 5 build
#   scripts/deps.sh --qt6     and the Qt 6 build (-DKORVANTA_QT_MAJOR=6)
#   scripts/deps.sh --test    everything ./test.sh builds and runs (both Qts)
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Qt's own catalogues (its dialogs' texts) go into the bundle: qttranslations5-l10n.
BUILD_PKGS=(build-essential cmake pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools
            libhidapi-dev libpng-dev python3-qdarkstyle qttranslations5-l10n)
# The Windows core tests: MinGW cross compiler and 32-bit Wine. Fuzzing and
# sanitizers: clang with its runtimes. The hidraw test: umockdev.
# The spell check of the window's texts: hunspell with the Russian, English,
# German and French dictionaries, Voikko for Finnish. The package checks:
# lintian, the desktop entry, AppStream and shared-mime-info validators.
# The accessibility test: Qt's private headers, to switch accessibility on
# offscreen as Qt's own tests do.
TEST_PKGS=(g++-mingw-w64-i686 wine clang libclang-rt-14-dev xvfb xauth
           debootstrap lintian desktop-file-utils appstream shared-mime-info file umockdev libumockdev-dev
           hunspell hunspell-ru hunspell-en-us hunspell-de-de hunspell-fr voikko-fi libvoikko-dev
           qtbase5-private-dev qt6-base-private-dev)

# Qt 6 beside Qt 5; its Gui module wants the OpenGL headers at configure time.
QT6_PKGS=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev qt6-translations-l10n)

want=("${BUILD_PKGS[@]}")
case "${1:-}" in
  --qt6) want+=("${QT6_PKGS[@]}") ;;
  --test) want+=("${QT6_PKGS[@]}" "${TEST_PKGS[@]}" "wine32:i386") ;;
esac

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if printf '%s\n' "${missing[@]}" | grep -q ':i386$'; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
fi
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
