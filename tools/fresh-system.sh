#!/usr/bin/env bash
# Shows that the README's commands work on a Debian 12 that has nothing but packages.txt: makes a
# minimal root with debootstrap, installs packages.txt into it with apt, clones the committed HEAD
# of this checkout from a bare copy, and there runs ./run.sh under Xvfb (the game must still be
# running after a while, with no error in its log), then the start-up scenario in the playtest,
# and with --tests ./test.sh as well. Needs root and debootstrap; it is not part of CI.
#
# Usage: tools/fresh-system.sh [--tests] [FOLDER]
#   FOLDER   where the root is made (default: build-fresh in this checkout); kept afterwards, so
#            that a second run skips debootstrap and apt and only clones and builds again.
#   MIRROR   (environment) the Debian mirror; by default the first one this machine's apt uses.
set -euo pipefail

checkout=$(cd "$(dirname "$0")/.." && pwd)
tests=no
if [ "${1:-}" = "--tests" ]; then
    tests=yes
    shift
fi
root=$(realpath -m "${1:-$checkout/build-fresh}")

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-system.sh: run as root (debootstrap and chroot need it)" >&2
    exit 2
fi
command -v debootstrap >/dev/null || {
    echo "fresh-system.sh: debootstrap is missing (apt-get install debootstrap)" >&2
    exit 2
}

first_mirror() {
    local sources
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] && awk '/^URIs:/ { print $2; exit }' "$sources"
    done | head -n 1
    [ -f /etc/apt/sources.list ] &&
        awk '$1 == "deb" { for (i = 2; i <= NF; ++i) if ($i ~ /:\/\//) { print $i; exit } }' \
            /etc/apt/sources.list
    true
}
mirror=${MIRROR:-$(first_mirror | head -n 1)}
[ -n "$mirror" ] || {
    echo "fresh-system.sh: no Debian mirror found; set MIRROR" >&2
    exit 2
}

step() { echo "== $*"; }

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; --i)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() {
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1"
    mounted+=("$root$1")
}

if [ ! -f "$root/.packages-installed" ]; then
    if [ ! -x "$root/bin/bash" ]; then
        step "a minimal Debian 12 in $root"
        debootstrap --variant=minbase bookworm "$root" "$mirror"
    fi
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
bind /proc -t proc proc
bind /dev --bind /dev
bind /dev/pts --bind /dev/pts
bind /dev/shm --bind /dev/shm

in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "$@"; }

if [ ! -f "$root/.packages-installed" ]; then
    step "packages.txt, with apt"
    cp "$checkout/packages.txt" "$root/tmp/packages.txt"
    in_root bash -c 'apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            $(grep -Ev "^\s*(#|$)" /tmp/packages.txt)'
    touch "$root/.packages-installed"
fi

step "a clone of $(git -C "$checkout" rev-parse --short HEAD) from a bare copy"
rm -rf "$root/srv/velmontra.git" "$root/root/velmontra"
git clone -q --bare "$checkout" "$root/srv/velmontra.git"
in_root git clone -q /srv/velmontra.git /root/velmontra

step "./run.sh --version: the build, then the game"
in_root bash -c 'cd /root/velmontra && VELMONTRA_JOBS=${VELMONTRA_JOBS:-3} ./run.sh --version'

step "./run.sh under Xvfb"
# The game runs until it is closed: it must still be running when the timeout ends it.
status=0
in_root bash -c 'cd /root/velmontra && SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" timeout 30 ./run.sh --data-dir /tmp/player' || status=$?
if [ "$status" -ne 124 ]; then
    echo "fresh-system.sh: ./run.sh ended with status $status before the timeout" >&2
    exit 1
fi
if ! grep -q 'Scene "UIDashboard" loaded' "$root/tmp/player/velmontra.log"; then
    echo "fresh-system.sh: the game did not reach the dashboard" >&2
    exit 1
fi
if grep -E '\[(error|critical)\]' "$root/tmp/player/velmontra.log"; then
    echo "fresh-system.sh: the game logged errors" >&2
    exit 1
fi

step "the start-up scenario in the playtest"
in_root bash -c 'cd /root/velmontra && SDL_AUDIODRIVER=dummy \
    build/bin/playtest tests/scenarios/startup.txt'

if [ "$tests" = yes ]; then
    step "./test.sh"
    in_root bash -c 'cd /root/velmontra && VELMONTRA_JOBS=${VELMONTRA_JOBS:-3} ./test.sh'
fi
step "all passed in a fresh Debian 12"
