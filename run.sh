#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to the game.
set -euo pipefail
VELMONTRA_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$VELMONTRA_ROOT/tools/prepare.sh"
velmontra_install_packages
velmontra_build default
exec "$VELMONTRA_ROOT/build/bin/velmontra" "$@"
