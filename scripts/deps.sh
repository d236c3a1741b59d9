#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing.
# Sourced by run.sh and test.sh; safe to run on its own.
set -euo pipefail

VANTLE_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libbox2d-dev libsqlite3-dev libzip-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core clang-format
    # the window test: a virtual X display and a desktop's hands on it
    xvfb xauth xdotool x11-utils
)

vantle_missing_packages() {
    local missing=()
    for pkg in "${VANTLE_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    echo "${missing[@]:-}"
}

vantle_install_deps() {
    local missing
    missing=$(vantle_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing missing Debian packages: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "error: these packages are missing and this user cannot install them: $missing" >&2
            echo "Run as root, install sudo, or install them yourself: apt-get install $missing" >&2
            return 1
        fi
    fi
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    vantle_install_deps "$@"
fi
