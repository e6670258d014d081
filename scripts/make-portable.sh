#!/bin/bash
# Writes the portable program into DIR as it lies at the root of a drive:
#   DIR/hollowkey              the start script: sh /media/<user>/<drive>/hollowkey
#   DIR/VYRQuillbox_vuzi.app/  the program's folder: the program, the updater,
#                              qt.conf and all they load (lib/, plugins/,
#                              translations/), nothing needed from the PC
#                              but its C and C++ runtime, OpenGL and an X server
# Copy both to the root of a USB drive. The same two entries are what the
# update and set-up packages hold (vyrpack packs DIR).
# Usage: scripts/make-portable.sh DIR   (build folder: $VYR_PORTABLE_BUILD or
# build-portable; parallel jobs: $VYR_BUILD_JOBS or one per core)
# The two entries are made in a folder of their own beside DIR and put in
# place at the end: a run that fails leaves DIR as it was.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/make-portable.sh DIR" >&2; exit 2; }
out=$(realpath -m "$1")
say() { echo "make-portable: $*"; }
fail() { echo "make-portable: $*" >&2; exit 1; }
# Any command that fails ends the script with its line, never in silence.
trap 'echo "make-portable: failed (status $?) at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/ccache-env.sh
build=${VYR_PORTABLE_BUILD:-build-portable}
jobs=${VYR_BUILD_JOBS:-$(nproc)}
mkdir -p "$out"
stage=$(mktemp -d "$out/.make-portable.XXXXXX")
trap 'rm -rf "$stage"' EXIT

# A build of its own: the program and the updater linked to load their
# libraries from the program's folder (not the build in "build").
say "configuring $build (a second build of the program, linked for the portable folder)"
log="$stage/configure.log"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_BUILD_TESTS=OFF -DVYR_PORTABLE=ON "${launcher[@]}" >"$log" 2>&1 ||
    { cat "$log" >&2; fail "cmake could not configure $build"; }
say "building vyrquillbox and vyrupdater in $build (minutes on a first run; ccache serves later ones)"
cmake --build "$build" -j"$jobs" --target vyrquillbox vyrupdater || fail "the build in $build failed"

qmake=$(command -v qmake || echo /usr/lib/qt5/bin/qmake)
qt_plugins=$("$qmake" -query QT_INSTALL_PLUGINS)
qt_translations=$("$qmake" -query QT_INSTALL_TRANSLATIONS)
say "writing the program's folder and the start script into $out"
app="$stage/VYRQuillbox_vuzi.app"
mkdir -p "$app/lib" "$app/plugins" "$app/translations"

install -m 755 -s "$build/src/app/vyrquillbox" "$app/vyrquillbox"
install -m 755 -s "$build/src/update/vyrquillboxliteupgrade.exe" "$app/vyrquillboxliteupgrade.exe"

# Plugins: the X11 platform (and offscreen), its GL integrations, image
# formats, icon engines, input methods (compose keys) and network bearers.
for group in platforms xcbglintegrations imageformats iconengines platforminputcontexts bearer; do
    [ -d "$qt_plugins/$group" ] || continue
    mkdir -p "$app/plugins/$group"
    for p in "$qt_plugins/$group"/*.so; do
        case "$group/$(basename "$p")" in
            platforms/libqxcb.so|platforms/libqoffscreen.so|platforms/libqminimal.so) ;;
            platforms/*) continue ;;
        esac
        install -m 644 -s "$p" "$app/plugins/$group/"
    done
done

# Libraries: what the program, the updater, the plugins and OpenSSL (which
# Qt opens at run time) need, less what every desktop has in its own
# version: the C and C++ runtime and the OpenGL dispatch (it loads the
# desktop's drivers).
# awk reads the whole list: one that stopped at the first match would end
# ldconfig with SIGPIPE once the list outgrows the pipe (any desktop).
ssl=$(ldconfig -p | awk '$1 == "libssl.so.3" && !found { print $NF; found = 1 }')
[ -n "$ssl" ] || fail "libssl.so.3 not found (ldconfig -p)"
objects=("$app/vyrquillbox" "$app/vyrquillboxliteupgrade.exe" "$ssl")
while IFS= read -r p; do objects+=("$p"); done < <(find "$app/plugins" -name '*.so')
needed="$stage/needed.txt"
ldd "${objects[@]}" >"$stage/ldd.txt" 2>&1 || { cat "$stage/ldd.txt" >&2; fail "ldd could not list what the program loads"; }
if grep -q "not found" "$stage/ldd.txt"; then
    grep "not found" "$stage/ldd.txt" | sort -u >&2
    fail "libraries the program needs are missing on this machine"
fi
sed -n 's/^\s*\(\S*\) => \(\/\S*\) .*/\1 \2/p' "$stage/ldd.txt" | sort -u >"$needed"
while read -r soname path; do
    case "$soname" in
        ld-linux*|libc.so.*|libm.so.*|libdl.so.*|libpthread.so.*|librt.so.*|libresolv.so.*|libutil.so.*) continue ;;
        libstdc++.so.*|libgcc_s.so.*) continue ;;
        libGL.so.*|libGLX.so.*|libGLdispatch.so.*|libEGL.so.*|libOpenGL.so.*) continue ;;
    esac
    [ -e "$app/lib/$soname" ] || install -m 644 "$(realpath "$path")" "$app/lib/$soname"
done <"$needed"
rm -f "$needed" "$stage/ldd.txt" "$log"
install -m 644 "$(realpath "$ssl")" "$app/lib/libssl.so.3"
for lib in "$app/lib"/*; do strip --strip-unneeded "$lib" 2>/dev/null || true; done

# Qt's own translations (the program's are inside the program).
for qm in "$qt_translations"/qt_*.qm "$qt_translations"/qtbase_*.qm; do
    [ -e "$qm" ] || continue
    case "$(basename "$qm")" in qt_help_*) continue ;; esac
    install -m 644 "$qm" "$app/translations/"
done

cat > "$app/qt.conf" <<'EOF'
[Paths]
Prefix = .
Plugins = plugins
Translations = translations
EOF

# The start script. A vfat stick as the desktop mounts it gives no file an
# exec bit, so the script is run with sh and, where the program cannot be
# executed itself, runs it through the system's dynamic loader.
loader=$(readelf -l "$app/vyrquillbox" | sed -n 's/.*Requesting program interpreter: \(.*\)]/\1/p')
[ -n "$loader" ] || fail "no program interpreter in $app/vyrquillbox"
cat > "$stage/hollowkey" <<EOF
#!/bin/sh
# Starts VYR Quillbox lite from the drive this file lies on:
#   sh hollowkey [-d] [-r] [-lang CODE]
app=\$(cd "\$(dirname "\$0")" && pwd -P)/VYRQuillbox_vuzi.app
if [ -x "\$app/vyrquillbox" ]; then
    exec "\$app/vyrquillbox" "\$@"
fi
exec $loader --library-path "\$app/lib" "\$app/vyrquillbox" "\$@"
EOF
chmod 755 "$stage/hollowkey"
size=$(du -sh "$app" | cut -f1)

rm -rf "$out/VYRQuillbox_vuzi.app" "$out/hollowkey"
mv "$stage/VYRQuillbox_vuzi.app" "$stage/hollowkey" "$out/"
say "done: $out/hollowkey and $out/VYRQuillbox_vuzi.app ($size)"
