#!/bin/sh
# Brings every translations/*.ts up to date with the texts of the sources and
# forms: new texts are added unfinished, texts no longer used are dropped.
# No source locations, so the files change only when the texts do.
# Usage: scripts/update-translations.sh [folder with .ts files]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/translations}
LUPDATE=$(command -v lupdate || command -v lupdate-qt5 || echo /usr/lib/qt5/bin/lupdate)
set -- "$dir"/*.ts
[ -e "$1" ] || { echo "no .ts files in $dir" >&2; exit 1; }
"$LUPDATE" -silent -no-obsolete -locations none -disable-heuristic similartext -extensions cpp,h,ui \
    "$root/src" "$root/forms" -ts "$@"
