#!/usr/bin/env bash
# Compiles the Windows registry backend with MinGW-w64 (syntax only): it is built only on
# Windows, so nothing else would notice it breaking. It needs no Qt.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=x86_64-w64-mingw32-g++
if ! command -v "$compiler" >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq g++-mingw-w64-x86-64 >/dev/null
fi

for source in ui/about/win32registry.cpp ui/about/systemregistry_win.cpp ui/about/registry.cpp; do
    echo "== $compiler: $source"
    "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I. "$source"
done
