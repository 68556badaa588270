#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are missing.
# Sourced by ./play and ./check; elsewhere than Debian it only prints the list.
set -euo pipefail

braxo_setup() {
    local list here missing=()
    here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
    mapfile -t list < <(grep -v '^\s*#' "$here/packages.txt" | grep -v '^\s*$')
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "This system is not Debian; install the equivalents of: ${list[*]}" >&2
        return 0
    fi
    local pkg
    for pkg in "${list[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}
