#!/usr/bin/env bash
# Set-up, build and start SORVEK.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec "$(cat build/default/program-path)" "$@"
