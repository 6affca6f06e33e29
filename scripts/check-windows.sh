#!/usr/bin/env bash
# Compiles what only a Windows build uses with MinGW-w64, so that nothing else would notice it
# breaking: the Windows registry backend (syntax only; it needs no Qt), and the program file's
# resource script, configured by the build in <build dir> (default build/default), with its
# icon and version information.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"

# Both come with g++-mingw-w64-x86-64, which scripts/setup.sh --test installs.
compiler=x86_64-w64-mingw32-g++
windres=x86_64-w64-mingw32-windres

for source in ui/about/win32registry.cpp ui/about/systemregistry_win.cpp ui/about/registry.cpp; do
    echo "== $compiler: $source"
    "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I. "$source"
done

script="$build/ui/mainwindow/sorvek.rc"
echo "== $windres: $script"
resources="$(mktemp)"
trap 'rm -f "$resources"' EXIT
"$windres" --input-format=rc --output-format=coff -i "$script" -o "$resources"
# windres fails on a missing or broken icon; the version text is stored in UTF-16.
version="$(sed -n 's/.*VALUE "FileVersion", "\(.*\)"/\1/p' "$script")"
strings -e l "$resources" | grep -qxF "$version" || { echo "no file version in $script"; exit 1; }
