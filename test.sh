#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Needs no display and no sound card.
# With --sanitize it builds and tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
VELMONTRA_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$VELMONTRA_ROOT/tools/prepare.sh"
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
velmontra_install_packages
velmontra_build "$preset"
export SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "${VELMONTRA_JOBS:-$(nproc)}"
