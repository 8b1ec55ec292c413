# Shared by run.sh and test.sh: installs the missing system packages of packages.txt,
# then configures and builds the given CMake preset. Sourced, not run.

velmontra_install_packages() {
    local wanted missing=()
    wanted=$(grep -Ev '^\s*(#|$)' "$VELMONTRA_ROOT/packages.txt")
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

velmontra_build() {
    local preset=$1
    cmake --preset "$preset" -S "$VELMONTRA_ROOT" >/dev/null
    cmake --build --preset "$preset" -j "${VELMONTRA_JOBS:-$(nproc)}"
}
