#!/bin/bash
# The program on a stick, end to end, as a user walks it: the portable
# folder is made (scripts/make-portable.sh, under a library list as long as
# a desktop's), copied onto a FAT image mounted through FUSE (fusefat: no
# file modes, every mode change refused) and started there through its
# start script under Xvfb, with a fresh home: the first start (agreement,
# password), two files added through the file dialog, the program's Exit;
# a second start with no runtime folder given, the login and the
# extraction of the added folder, compared byte for byte. After each run
# nothing of the program may stay on the PC: no Qt settings in the home, no
# folder in the runtime or temporary folder.
#   stickwalk.sh SOURCE BUILD   makes the folder in BUILD/portable-build
#   stickwalk.sh --folder DIR   walks a portable folder made before
# Exits 77 (skipped) where FUSE, fusefat, dosfstools, Xvfb or xdotool are
# not available. The window is driven at fixed places of its 1280x800
# layout (menu "File", the first vault, the first row, the login field).
set -euo pipefail
say() { echo "stick walk: $*"; }
skip() { say "skipped: $*"; exit 77; }

if [ "${1:-}" = "--inner" ]; then
    # ---- on the display of with-xvfb.sh: the program and the user
    shift
    mnt=$1 work=$2
    shots=$work/shots
    mkdir -p "$shots"
    password='Quill#Box2024'
    pid=""
    shot() { import -window root "$shots/$1.png" 2>/dev/null || true; }
    fail() {
        shot failed
        echo "stick walk: FAILED: $*" >&2
        echo "stick walk: the program's output:" >&2
        tail -n 40 "$work/program.log" >&2 || true
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
        exit 1
    }
    # a visible window whose title matches, within 60 s
    window() {
        local w
        for _ in $(seq 1 240); do
            w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) || true
            [ -n "$w" ] && { echo "$w"; return 0; }
            kill -0 "$pid" 2>/dev/null || return 1
            sleep 0.25
        done
        return 1
    }
    start() {
        # the start script as the README says: sh on a volume without exec bits
        sh "$mnt/hollowkey" >>"$work/program.log" 2>&1 &
        pid=$!
    }
    ended() {
        for _ in $(seq 1 120); do
            kill -0 "$pid" 2>/dev/null || { wait "$pid" || fail "the program ended with status $?"; return 0; }
            sleep 0.25
        done
        fail "the program did not end after Exit (a box asked something?)"
    }
    menuFile() {
        xdotool mousemove 20 10 click 1
        sleep 0.5
        xdotool key "$@"
    }
    type_() { xdotool type --delay 25 "$1"; }

    # -- first start
    start
    window "End User License Agreement" >/dev/null || fail "no agreement window"
    sleep 0.5
    xdotool key Tab space Tab space
    window "Create Password" >/dev/null || fail "no password window after the agreement"
    sleep 0.5
    type_ "$password"; xdotool key Tab; type_ "$password"; xdotool key Tab; type_ "a hint"
    xdotool key Return
    for _ in $(seq 1 120); do
        [ -f "$mnt/VYRQuillbox/index.dat" ] && [ -f "$mnt/VYRQuillbox Settings/config.dat" ] && break
        sleep 0.25
    done
    [ -f "$mnt/VYRQuillbox Settings/config.dat" ] || fail "the first start wrote no settings on the stick"
    sleep 1
    shot first-start
    # into the vault, then File > Add File(s)
    xdotool mousemove 51 125 click --repeat 2 --delay 80 1
    sleep 1
    menuFile Down Down Return
    window "Select Files to Encrypt" >/dev/null || fail "no file dialog for Add File(s)"
    sleep 0.5
    type_ "$work/pc/"; xdotool key Return; sleep 0.5
    type_ '"note.txt" "photo.bin"'; xdotool key Return
    # two data files and the index listing them
    for _ in $(seq 1 120); do
        [ "$(find "$mnt/VYRQuillbox" -path '*/[0-9a-f][0-9a-f]/*' -type f | wc -l)" -ge 2 ] && break
        sleep 0.25
    done
    sleep 1
    shot added
    menuFile Up Return
    ended
    say "first start, add and exit done"
    echo "=== second start" >>"$work/program.log"

    # -- second start, without a runtime folder (as under su or a bare X)
    unset XDG_RUNTIME_DIR
    start
    window "VYR Quillbox" >/dev/null || fail "no window at the second start"
    sleep 2
    xdotool mousemove 432 313 click 1
    sleep 0.3
    type_ "$password"; xdotool key Return
    sleep 2
    shot logged-in
    xdotool mousemove 51 125 click --repeat 2 --delay 80 1
    sleep 1
    # the folder of the added files, then File > Save File(s) to
    xdotool mousemove 40 131 click 1
    sleep 0.5
    menuFile Down Down Down Return
    window "choose a folder to extract" >/dev/null || fail "no folder dialog for Save File(s) to"
    sleep 0.5
    type_ "$work/out"; xdotool key Return
    for _ in $(seq 1 120); do
        [ "$(find "$work/out" -type f | wc -l)" -ge 2 ] && break
        sleep 0.25
    done
    sleep 1
    shot extracted
    xdotool key Return # the box that says where they went
    sleep 0.5
    menuFile Up Return
    ended
    exit 0
fi

# ---- the walk's frame: tools, the portable folder, the FAT image, the home
[ -e /dev/fuse ] || skip "no /dev/fuse (FUSE is not available here)"
for tool in fusefat xdotool Xvfb cmp; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
mkfs=$(PATH=$PATH:/sbin:/usr/sbin command -v mkfs.vfat) || skip "mkfs.vfat (dosfstools) is not installed"
unmount=$(command -v fusermount3 || command -v fusermount || echo umount)

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/stickwalk.XXXXXX")
mnt=$work/stick
mounted=""
finish() {
    if [ -n "$mounted" ]; then
        "$unmount" -u "$mnt" 2>/dev/null || umount "$mnt" 2>/dev/null || true
    fi
    if [ "${kept:-}" = yes ]; then
        say "kept for a look: $work (screenshots in $work/shots)"
    else
        rm -rf "$work"
    fi
}
trap finish EXIT
kept=yes

if [ "${1:-}" = "--folder" ]; then
    portable=$(realpath "$2")
else
    [ $# -eq 2 ] || { echo "usage: stickwalk.sh SOURCE BUILD | --folder DIR" >&2; exit 2; }
    source=$(realpath "$1") build=$(realpath "$2")
    portable=$work/portable
    # A desktop lists a thousand libraries and more: ldconfig -p then
    # outgrows a pipe, which once ended make-portable.sh with SIGPIPE.
    mkdir -p "$work/bin"
    cat >"$work/bin/ldconfig" <<'EOF'
#!/bin/sh
PATH=/usr/sbin:/sbin:$PATH
/sbin/ldconfig "$@"
[ "${1:-}" = "-p" ] || exit 0
i=0
while [ $i -lt 3000 ]; do
    echo "	libdesktop-extra$i.so.1 (libc6,x86-64) => /usr/lib/x86_64-linux-gnu/libdesktop-extra$i.so.1"
    i=$((i + 1))
done
EOF
    chmod 755 "$work/bin/ldconfig"
    began=$SECONDS
    PATH=$work/bin:$PATH VYR_PORTABLE_BUILD=$build/portable-build VYR_BUILD_JOBS=${VYR_BUILD_JOBS:-3} \
        bash "$source/scripts/make-portable.sh" "$portable" >"$work/make-portable.log" 2>&1 ||
        { tail -n 30 "$work/make-portable.log" >&2; say "FAILED: make-portable.sh"; exit 1; }
    grep '^make-portable:' "$work/make-portable.log"
    say "portable folder made in $((SECONDS - began)) s"
fi
[ -f "$portable/hollowkey" ] && [ -x "$portable/VYRQuillbox_vuzi.app/vyrquillbox" ] || { say "FAILED: no portable folder in $portable"; exit 1; }

truncate -s 256M "$work/stick.img"
"$mkfs" -n STICK "$work/stick.img" >/dev/null
mkdir -p "$mnt"
fusefat -o rw+ "$work/stick.img" "$mnt" >"$work/fusefat.log" 2>&1 || skip "fusefat cannot mount here: $(cat "$work/fusefat.log")"
mounted=yes
for _ in $(seq 1 100); do
    [ "$(stat -c %d "$mnt")" != "$(stat -c %d "$work")" ] && break
    sleep 0.1
done
[ "$(stat -c %d "$mnt")" != "$(stat -c %d "$work")" ] || skip "fusefat did not mount the image"
began=$SECONDS
cp -r "$portable/." "$mnt/"
say "copied onto the FAT image in $((SECONDS - began)) s"

home=$work/home
mkdir -p "$home/runtime" "$work/tmp" "$work/pc" "$work/out"
chmod 700 "$home/runtime"
head -c 300000 /dev/urandom >"$work/pc/photo.bin"
printf 'a note\nof two lines\n' >"$work/pc/note.txt"
began=$SECONDS
env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$work/tmp" LANG=C.UTF-8 \
    sh "$here/../../scripts/with-xvfb.sh" -s "-screen 0 1280x800x24" \
    bash "$here/stickwalk.sh" --inner "$mnt" "$work" || { say "FAILED (program output in $work/program.log)"; exit 1; }
say "both starts done in $((SECONDS - began)) s"

# byte-exact, and the vault on the stick
for f in note.txt photo.bin; do
    cmp "$work/pc/$f" "$work/out/pc/$f" || { say "FAILED: $f does not come out as it went in"; exit 1; }
done
say "extracted byte-exact: note.txt, photo.bin"
grep -q "could not be saved\|cannot write the index" "$work/program.log" && { say "FAILED: a save failed"; exit 1; }
[ "$(find "$mnt/VYRQuillbox" -path '*/[0-9a-f][0-9a-f]/*' -type f | wc -l)" -eq 2 ] || { say "FAILED: not two data files in the vault"; exit 1; }
[ -f "$mnt/VYRQuillbox Settings/QtProject.conf" ] || { say "FAILED: Qt's settings are not on the stick"; exit 1; }

# nothing of the program stays on the PC
left=$(cd "$home" && find . -mindepth 1 ! -path ./runtime | sort)
[ -z "$left" ] || { say "FAILED: left in the home: $left"; exit 1; }
[ -z "$(ls -A "$home/runtime")" ] || { say "FAILED: left in the runtime folder: $(ls -A "$home/runtime")"; exit 1; }
[ -z "$(ls -A "$work/tmp")" ] || { say "FAILED: left in the temporary folder: $(ls -A "$work/tmp")"; exit 1; }
say "nothing left on the PC"
kept=""
say "passed"
