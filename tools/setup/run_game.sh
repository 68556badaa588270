#!/usr/bin/env bash
# Starts the local server (when it is built) and the game; stops the server when the game ends.
set -euo pipefail
bin="$1"; shift
data="${XDG_DATA_HOME:-$HOME/.local/share}/braxo"
mkdir -p "$data"

server_pid=""
cleanup() { [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT INT TERM

if [ -x "$bin/braxo-localserver" ]; then
    "$bin/braxo-localserver" --port 0 --data "$data/server" --announce "$data/server.port" \
        >"$data/server.log" 2>&1 &
    server_pid=$!
fi
"$bin/braxo" "$@"
