#!/usr/bin/env bash
# Set-up, build and run every test headless: once as released, once under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

for preset in default sanitize; do
    echo "== build: $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== test: $preset"
    ctest --preset "$preset"
done
