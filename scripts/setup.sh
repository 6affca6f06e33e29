#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running SORVEK need, when missing;
# with --test also those its tests and checks need.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
    qt6-charts-dev                                   # the curves of the beam analysis
    libqt6opengl6-dev                                # the CMake package of Qt Charts needs it
    qt6-translations-l10n                            # Qt's own dialogs in Japanese
    qt6-tools-dev qt6-l10n-tools                     # the English translation (lrelease)
    fonts-ipafont-gothic
)
if [ "${1:-}" = "--test" ]; then
    packages+=(
        xvfb xauth                                   # screenshots and the package's start check
        clang libclang-rt-14-dev                     # the result-file fuzzer
        g++-mingw-w64-x86-64                         # the Windows registry backend and resources
        desktop-file-utils appstream dpkg-dev file   # the package checks
        poppler-utils                                # the calculation sheet read back from PDF
        python3
    )
    # The result file read by a real spreadsheet; any installed LibreOffice serves.
    command -v soffice >/dev/null || packages+=(libreoffice-calc)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
