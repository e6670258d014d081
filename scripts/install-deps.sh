#!/bin/sh
# Installs what building and testing need on a bare Debian 12; skips what is there.
set -e
# Fonts: DejaVu for the Latin and Arabic texts, WenQuanYi Micro Hei for the
# Chinese, Japanese and Korean ones (the text-fit test measures with them).
# fusefat and dosfstools: the stick tests' FAT image, mounted through FUSE.
PKGS="build-essential cmake pkg-config git ca-certificates openssl libssl-dev zlib1g-dev ccache \
qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev-tools qttranslations5-l10n \
clang libclang-rt-14-dev xdg-utils fonts-dejavu-core fonts-wqy-microhei xauth xvfb xclip xdotool \
fuse3 fusefat dosfstools"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
# As root (a fresh minimal Debian, a container) apt-get runs directly;
# another user needs sudo for it.
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: missing:$missing" >&2
    echo "install-deps: no sudo here; install them as root: su -c 'bash scripts/install-deps.sh'" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends $missing
