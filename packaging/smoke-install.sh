#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, checks what it holds (lintian, the desktop entry,
# AppStream and MIME validators, the hardening of the programs), installs it
# into a throwaway root and starts the tool and the demo there under the
# offscreen platform.
#
#   packaging/smoke-install.sh            unpack with dpkg -x, run against this
#                                         machine's libraries (quick; used by CI)
#   packaging/smoke-install.sh --chroot   debootstrap a minimal Debian 12, install
#                                         the package with apt (pulling its
#                                         dependencies) and start it in there
#
# BUILD=<dir> picks the build directory (default /tmp/build-ship-pkg).
# KORVANTA_QT_MAJOR=6 packages the Qt 6 build (default 5) as
# korvanta-pedal-tuning-qt6.
# KORVANTA_BASE_ROOT=<dir> reuses an existing minimal root for --chroot.
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=$PWD
BUILD=${BUILD:-/tmp/build-ship-pkg}
MODE=${1:-extract}

fail() { echo "smoke-install: FAIL: $*" >&2; exit 1; }
note() { echo "smoke-install: $*"; }

PKG=korvanta-pedal-tuning
[ "${KORVANTA_QT_MAJOR:-5}" = 6 ] && PKG=korvanta-pedal-tuning-qt6

for tool in lintian desktop-file-validate appstreamcli update-mime-database readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh --test installs it)"
done

cmake -S "$SRC" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DKORVANTA_QT_MAJOR="${KORVANTA_QT_MAJOR:-5}" -DKORVANTA_DEB_BUILDFLAGS=ON >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target Korvanta_app Korvanta_app_demo >/dev/null
rm -f "$BUILD/${PKG}"_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
DEB=$(ls "$BUILD/${PKG}"_*.deb)
note "package $DEB"
[ "$(dpkg-deb -f "$DEB" Package)" = "$PKG" ] || fail "package is not named $PKG"

# --- lintian: no error or warning; each info or pedantic tag left must be
# explained in packaging/README --------------------------------------------------
LINTIAN=$(lintian --pedantic --display-info --display-experimental "$DEB" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$LINTIAN" ] || echo "$LINTIAN"
if grep -Eq '^[EW]: ' <<<"$LINTIAN"; then fail "lintian reports errors or warnings"; fi
while read -r tag; do
  [ -z "$tag" ] || grep -qw -- "$tag" packaging/README || fail "lintian tag $tag is not explained in packaging/README"
done < <(awk '/^[IPX]: / {print $3}' <<<"$LINTIAN" | sort -u)

# --- what the package holds ---------------------------------------------------
CONTENTS=$(dpkg-deb -c "$DEB" | awk '{print $6}')
for path in ./usr/bin/Korvanta_app ./usr/bin/Korvanta_app_demo \
            ./usr/share/applications/org.korvanta.PedalTuning.desktop \
            ./usr/share/metainfo/org.korvanta.PedalTuning.metainfo.xml \
            ./usr/share/mime/packages/org.korvanta.PedalTuning.xml \
            ./usr/lib/udev/rules.d/70-korvanta-pedals.rules \
            ./usr/share/doc/$PKG/copyright \
            ./usr/share/doc/$PKG/changelog.gz \
            ./usr/share/man/man1/Korvanta_app.1.gz \
            ./usr/share/man/man1/Korvanta_app_demo.1.gz; do
  grep -qxF "$path" <<<"$CONTENTS" || fail "missing $path"
done
for size in 16 24 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/org.korvanta.PedalTuning.png" <<<"$CONTENTS" \
    || fail "missing ${size}x${size} icon"
done

ROOT=$(mktemp -d /tmp/korvanta-smoke.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
dpkg-deb -x "$DEB" "$ROOT"

RULE="$ROOT/usr/lib/udev/rules.d/70-korvanta-pedals.rules"
grep -v '^#' "$RULE" | grep -q 'SUBSYSTEM=="hidraw", ATTRS{idVendor}=="1209", ATTRS{idProduct}=="3115", TAG+="uaccess"' \
  || fail "udev rule does not tag the unit for uaccess"
if grep -v '^#' "$RULE" | grep -Eq 'MODE|GROUP|OWNER'; then fail "udev rule sets a mode, group or owner"; fi
if command -v udevadm >/dev/null && udevadm verify --help >/dev/null 2>&1; then
  udevadm verify "$RULE" || fail "udevadm rejects the rule"
fi
DESKTOP="$ROOT/usr/share/applications/org.korvanta.PedalTuning.desktop"
VALIDATE=$(desktop-file-validate "$DESKTOP" 2>&1) || { echo "$VALIDATE"; fail "desktop entry"; }
[ -z "$VALIDATE" ] || { echo "$VALIDATE"; fail "desktop entry: hints from desktop-file-validate"; }
grep -qx 'Exec=Korvanta_app %f' "$DESKTOP" || fail "desktop entry does not pass the file"
grep -qx 'MimeType=application/x-korvanta-config;' "$DESKTOP" || fail "desktop entry names no file type"
for lang in ru de fr fi; do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$lang\]=" "$DESKTOP" || fail "desktop entry lacks $key[$lang]"
  done
done
# --strict fails on anything above pedantic; a pedantic hint must be explained.
METAINFO="$ROOT/usr/share/metainfo/org.korvanta.PedalTuning.metainfo.xml"
VALIDATE=$(appstreamcli validate --pedantic --strict --no-net --explain "$METAINFO" 2>&1) \
  || { echo "$VALIDATE"; fail "AppStream metainfo"; }
while read -r tag; do
  [ -z "$tag" ] || grep -qw -- "$tag" packaging/README || { echo "$VALIDATE"; fail "AppStream hint $tag is not explained in packaging/README"; }
done < <(awk '/^P: / {print $3}' <<<"$VALIDATE" | sort -u)
# The file type as shared-mime-info builds it.
MIMEDB=$(mktemp -d)
mkdir "$MIMEDB/packages"
cp "$ROOT/usr/share/mime/packages/org.korvanta.PedalTuning.xml" "$MIMEDB/packages/"
# (It notes on stderr that the directory is not searched; only failure counts.)
MIMEOUT=$(update-mime-database "$MIMEDB" 2>&1) || { echo "$MIMEOUT"; fail "update-mime-database rejects the file type"; }
grep -qx 'application/x-korvanta-config:\*\.kcf' <(cut -d: -f2- "$MIMEDB/globs2") || fail "*.kcf is not application/x-korvanta-config"
rm -rf "$MIMEDB"

# The changelog: Debian's native name, compressed without a time stamp, its
# top entry this version.
CHANGELOG="$ROOT/usr/share/doc/$PKG/changelog.gz"
gzip -t "$CHANGELOG" || fail "changelog.gz is not gzip"
[ "$(zcat "$CHANGELOG" | dpkg-parsechangelog -l- -S Version)" = "$(dpkg-deb -f "$DEB" Version)" ] \
  || fail "changelog's top entry is not the package's version"

# Built with Debian's hardening: stack protector or fortified calls, full RELRO.
for program in Korvanta_app Korvanta_app_demo; do
  # Read whole first: grep -q stopping early would fail the pipe.
  elf="$ROOT/usr/bin/$program"
  grep -Eq '__stack_chk_fail|__[a-z_]+_chk' <<<"$(readelf --dyn-syms -W "$elf")" \
    || fail "$program has no stack protector or fortified calls"
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$(readelf -d "$elf")" || fail "$program is not linked with -z now"
  grep -q GNU_RELRO <<<"$(readelf -lW "$elf")" || fail "$program has no RELRO segment"
done

# Every library the tool needs must come from a package the .deb depends on.
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
note "Depends: $DEPENDS"
LDCACHE=$(ldconfig -p)
for soname in $(objdump -p "$ROOT/usr/bin/Korvanta_app" | awk '/NEEDED/ {print $2}'); do
  lib=$(awk -v s="$soname" '$1 == s && /x86-64/ {print $NF}' <<<"$LDCACHE" | head -n1)
  [ -n "$lib" ] || fail "$soname not found on this machine"
  owner=$( (dpkg -S "$(readlink -f "$lib")" || dpkg -S "$lib") 2>/dev/null | cut -d: -f1 | head -n1)
  [ -n "$owner" ] || fail "no package owns $lib"
  tr ',|' '\n\n' <<<"$DEPENDS" | awk '{print $1}' | grep -qxF "$owner" || fail "$soname ($owner) is not in Depends"
done

# Starts the tool; it must still be running after a few seconds (no device here,
# so it sits waiting for one) and must have found its style sheet.
smoke_start() {
  local out rc
  out=$(mktemp)
  set +e
  "$@" >"$out" 2>&1
  rc=$?
  set -e
  if [ "$rc" -ne 124 ]; then cat "$out"; rm -f "$out"; fail "the tool ended by itself (exit $rc)"; fi
  if grep -q "Unable to set stylesheet" "$out"; then cat "$out"; rm -f "$out"; fail "style sheet missing"; fi
  rm -f "$out"
}

# The command line runs with no display at all.
headless_check() {
  local version
  version=$("$@" --version) || fail "--version failed"
  [ "$version" = "Korvanta Pedal Tuning Utility $(dpkg-deb -f "$DEB" Version)" ] || fail "--version printed: $version"
  set +e
  "$@" --dump /tmp/korvanta-smoke-dump.kcf --timeout 1 2>/dev/null
  local rc=$?
  set -e
  # 2: no unit here; 0 only where a pedal set is plugged in.
  [ "$rc" -eq 2 ] || [ "$rc" -eq 0 ] || fail "--dump ended with $rc"
}

# The demo's simulated unit is always there: its dump must succeed.
# demo_check <the root the command sees, as seen from here> <command...>
demo_check() {
  local top=$1 dump=/tmp/korvanta-smoke-demo.kcf
  shift
  rm -f "$top$dump"
  "$@" --dump "$dump" --timeout 5 || fail "the demo's --dump failed"
  [ "$(stat -c %s "$top$dump")" -eq 192 ] || fail "the demo's dump is not 192 bytes"
  rm -f "$top$dump"
}

extract_start() {
  smoke_start env QT_QPA_PLATFORM=offscreen timeout 5 "$ROOT/usr/bin/Korvanta_app"
  headless_check env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ROOT/usr/bin/Korvanta_app"
  smoke_start env QT_QPA_PLATFORM=offscreen timeout 5 "$ROOT/usr/bin/Korvanta_app_demo"
  demo_check "" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ROOT/usr/bin/Korvanta_app_demo"
  if command -v groff >/dev/null; then
    for page in Korvanta_app Korvanta_app_demo; do
      ! zcat "$ROOT/usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1 | grep . || fail "$page man page warnings"
    done
  fi
  note "unpacked into a throwaway root, started, and run without a display"
}

if [ "$MODE" = "--chroot" ]; then
  BASE=${KORVANTA_BASE_ROOT:-/tmp/korvanta-debian12-base}
  LOG=$BUILD/smoke-chroot.log
  : >"$LOG"
  if [ ! -x "$BASE/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap >>"$LOG" 2>&1
    note "debootstrap minimal Debian 12 into $BASE"
    rm -rf "$BASE"
    # The archive this machine's apt already uses (deb822 or one-line sources).
    MIRROR=$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$MIRROR" ] || MIRROR=$(awk '$1 == "deb" && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
    if [ -z "$MIRROR" ] || ! debootstrap --variant=minbase bookworm "$BASE" "$MIRROR" >>"$LOG" 2>&1; then
      # No archive to be had is no fault of the package; the unpacked check still runs.
      note "WARNING: debootstrap failed (see $LOG); falling back to the unpacked check"
      rm -rf "$BASE"
      extract_start
      note "OK"
      exit 0
    fi
  fi
  note "fresh copy of the minimal root"
  cp -a "$BASE/." "$ROOT/"
  cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
  cp "$DEB" "$ROOT/tmp/"
  mount -t proc proc "$ROOT/proc"
  trap 'umount "$ROOT/proc" 2>/dev/null; rm -rf "$ROOT"' EXIT
  in_root() { chroot "$ROOT" /usr/bin/env DEBIAN_FRONTEND=noninteractive "$@" >>"$LOG" 2>&1; }
  if ! in_root apt-get update; then
    note "WARNING: apt-get update failed in the root (see $LOG); falling back to the unpacked check"
    extract_start
    note "OK"
    exit 0
  fi
  in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$DEB")" \
    || { tail -n 30 "$LOG"; fail "apt could not install the package on a clean root"; }
  in_root dpkg -s "$PKG" || fail "package not installed"
  smoke_start chroot "$ROOT" /usr/bin/env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp \
    timeout 5 /usr/bin/Korvanta_app
  headless_check chroot "$ROOT" /usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/Korvanta_app
  smoke_start chroot "$ROOT" /usr/bin/env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp \
    timeout 5 /usr/bin/Korvanta_app_demo
  demo_check "$ROOT" chroot "$ROOT" /usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/Korvanta_app_demo
  in_root apt-get remove -y "$PKG" || fail "package does not remove cleanly"
  [ ! -e "$ROOT/usr/lib/udev/rules.d/70-korvanta-pedals.rules" ] || fail "rule left behind after removal"
  note "installed with its dependencies on a clean Debian 12 root, started, removed"
else
  extract_start
fi
note "OK"
