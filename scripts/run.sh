#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher (arguments pass through: tala, vemo, sunucu, test, guncelle).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec build/linux/lavora "$@"
