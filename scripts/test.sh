#!/usr/bin/env bash
# Set-up, build and run every test headless: the checks that need more than CTest (the
# installed package, the Windows registry backend, the result file in a real spreadsheet, a
# short fuzzing run of its reader), then all tests as released and under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

build() {
    echo "== build: $1"
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

build default
echo "== package"
bash scripts/check-package.sh build/default
echo "== Windows registry backend and resource script"
bash scripts/check-windows.sh build/default
echo "== result file in LibreOffice Calc"
bash tests/io/check-libreoffice.sh build/default
echo "== result file and beam file reader fuzzing"
bash scripts/check-fuzz.sh 30

echo "== test: default"
ctest --preset default
build sanitize
echo "== test: sanitize"
ctest --preset sanitize
