#!/usr/bin/env bash
# Starts the local server (when it is built) and the game; stops the server when the game ends.
# On first use it makes the random keys that the game and the local server share; they stay in
# the data folder, readable by the user alone.
set -euo pipefail
bin="$1"; shift
data="${XDG_DATA_HOME:-$HOME/.local/share}/braxo"
mkdir -p "$data"

keys="$data/keys.env"
if [ ! -s "$keys" ]; then
    (
        umask 077
        {
            echo "BRAXO_PROTOCOL_KEY=$(openssl rand -hex 8)"
            echo "BRAXO_SUPPORT_KEY=$(openssl rand -hex 12)"
            echo "BRAXO_SUPPORT_GAME_ID=$(openssl rand -base64 16)"
        } >"$keys.tmp"
        mv "$keys.tmp" "$keys"
    )
fi
# Read as data, not run as a script: only BRAXO_ names with plain values are taken.
while IFS='=' read -r name value; do
    [[ "$name" =~ ^BRAXO_[A-Z0-9_]+$ ]] || continue
    [ -n "${!name:-}" ] || export "$name=$value"
done <"$keys"

# The local run's support site and mail address: samples, unless the environment names others.
export BRAXO_SUPPORT_SITE="${BRAXO_SUPPORT_SITE:-https://example.org/}"
export BRAXO_SUPPORT_MAIL="${BRAXO_SUPPORT_MAIL:-support@example.org}"

server_pid=""
cleanup() { [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT INT TERM

if [ -x "$bin/braxo-localserver" ]; then
    rm -f "$data/server.port"
    "$bin/braxo-localserver" --port 0 --data "$data/server" --announce "$data/server.port" \
        >"$data/server.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do
        [ -s "$data/server.port" ] && break
        kill -0 "$server_pid" 2>/dev/null || { echo "the local server did not start; see $data/server.log" >&2; exit 1; }
        sleep 0.1
    done
    port="$(tr -dc 0-9 <"$data/server.port")"
    [ -n "$port" ] || { echo "the local server did not announce its port; see $data/server.log" >&2; exit 1; }
    export BRAXO_GAME_SERVER="${BRAXO_GAME_SERVER:-http://127.0.0.1:$port/}"
    export BRAXO_CONTENT_SERVER="${BRAXO_CONTENT_SERVER:-http://127.0.0.1:$port/}"
fi
"$bin/braxo" "$@"
