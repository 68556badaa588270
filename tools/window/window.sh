#!/usr/bin/env bash
# Plays the game in a real window, as a player on a desktop would: Xvfb for the monitor, openbox
# for the window manager (so that the window can be minimised, resized and closed), and xdotool's
# mouse and key events, which reach the game through the X server as a real mouse's do.
#
#   tools/window/window.sh start          Xvfb, openbox and ./play on a fresh save
#   tools/window/window.sh play           ./play again (after a close), on the same save
#   tools/window/window.sh tap X Y        a click at X Y of the game's 576 x 1024 screen
#   tools/window/window.sh hold X Y S     the button held S seconds
#   tools/window/window.sh drag X1 Y1 X2 Y2 [S]
#   tools/window/window.sh steer S        S seconds of a finger moving over the lower field (a battle)
#   tools/window/window.sh read-on S      a story read on by held touches until its battle shows
#   tools/window/window.sh fight S        steer until the battle is over (won, or the continue offer
#                                         up), at most S seconds; a story on the way is read on
#   tools/window/window.sh back           the Escape key (the phone's back key)
#   tools/window/window.sh box [only|1|2] a click on a button of the desktop's message box
#   tools/window/window.sh wait S         S seconds
#   tools/window/window.sh shot NAME      the whole monitor to RUN/shots/NAME.png (import -window root),
#                                         the game's screen to NAME.screen.png
#   tools/window/window.sh minimise | restore | resize W H | close
#   tools/window/window.sh server-kill    SIGKILL to the local server that ./play started
#   tools/window/window.sh server-start   the local server again, on the same port and data
#   tools/window/window.sh run FILE       the commands of FILE, one a line (# starts a comment)
#   tools/window/window.sh stop           everything this run started
#
# RUN is $BRAXO_WINDOW_RUN, else /tmp/braxo-window: the display's, the game's and the server's
# logs, the save ($RUN/data is XDG_DATA_HOME), the pictures and the list of commands played.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
run="${BRAXO_WINDOW_RUN:-/tmp/braxo-window}"
display="${BRAXO_WINDOW_DISPLAY:-:57}"
monitor="${BRAXO_WINDOW_MONITOR:-1600x1200}"
export DISPLAY="$display" XDG_DATA_HOME="$run/data"
data="$XDG_DATA_HOME/braxo"
layout_w=576 layout_h=1024

die() { echo "window: $*" >&2; exit 1; }
pid_of() { [ -s "$run/$1.pid" ] && cat "$run/$1.pid"; }
alive() { local p; p="$(pid_of "$1")" && kill -0 "$p" 2>/dev/null; }
window_id() { xdotool search --onlyvisible --name '^Braxo$' 2>/dev/null | head -1; }
need_window() {
    local id
    id="$(window_id)"
    [ -n "$id" ] || die "the game's window is not open"
    echo "$id"
}

# Window pixels of a point of the 576 x 1024 screen, which the game shows scaled to fit and centred.
to_window() {
    local id="$1" x="$2" y="$3" w h
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
    w=$WIDTH h=$HEIGHT
    awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v lw=$layout_w -v lh=$layout_h 'BEGIN {
        s = w / lw; if (h / lh < s) s = h / lh
        printf "%d %d\n", (w - lw * s) / 2 + x * s, (h - lh * s) / 2 + y * s }'
}

move() {
    local id="$1" p
    p="$(to_window "$id" "$2" "$3")"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$id" $p
}

wait_for_window() {
    for _ in $(seq 1800); do
        [ -n "$(window_id)" ] && return 0
        alive play || die "./play ended before its window opened; see $run/play.log"
        sleep 1
    done
    die "no game window after 30 minutes; see $run/play.log"
}

start_play() {
    (cd "$repo" && exec ./play) >>"$run/play.log" 2>&1 &
    echo $! >"$run/play.pid"
    wait_for_window
    xdotool windowactivate --sync "$(window_id)" >/dev/null 2>&1 || true
    echo "the game's window is open (./play is $(pid_of play))"
}

# The local server that ./play started: the child of its process that runs braxo-localserver.
play_server() {
    local p c
    p="$(pid_of play)" || return 1
    for c in $(pgrep -P "$p"); do
        [[ "$(readlink "/proc/$c/exe" 2>/dev/null)" == */braxo-localserver ]] && { echo "$c"; return 0; }
    done
    return 1
}

# A figure of eight over the lower half of the field, where the party's unit flies, for S seconds.
steer() {
    local id end t x y
    id="$(need_window)"
    end=$(($(date +%s) + $1))
    move "$id" 288 800
    xdotool mousedown 1
    t=0
    while [ "$(date +%s)" -lt "$end" ]; do
        read -r x y < <(awk -v t=$t 'BEGIN { printf "%d %d\n", 288 + 200 * sin(t / 8), 760 + 90 * sin(t / 4) }')
        move "$id" "$x" "$y"
        t=$((t + 1))
        sleep 0.05
    done
    xdotool mouseup 1
}

# A finger drawn from one point of the screen to another in half a second.
stroke() {
    local id i
    id="$(need_window)"
    move "$id" "$1" "$2"
    xdotool mousedown 1
    for i in $(seq 10); do
        move "$id" "$(($1 + ($3 - $1) * i / 10))" "$(($2 + ($4 - $2) * i / 10))"
        sleep 0.05
    done
    xdotool mouseup 1
}

# The game's screen cut out of a picture of the monitor and scaled to 576 x 1024.
screen_of() {
    local id X Y x0 y0 x1 y1
    id="$(window_id)"
    [ -n "$id" ] || return 1
    # xwininfo gives the drawing area's place on the monitor; xdotool's is off by the frame.
    X="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')"
    Y="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')"
    read -r x0 y0 < <(to_window "$id" 0 0)
    read -r x1 y1 < <(to_window "$id" $layout_w $layout_h)
    convert "$1" -crop "$((x1 - x0))x$((y1 - y0))+$((X + x0))+$((Y + y0))" \
        +repage -resize "${layout_w}x${layout_h}!" "$2"
}

# Whether a story is being told: its Skip button, blue-violet, at the top right of the screen.
in_story() {
    local r g b
    read -r r g b < <(convert "$run/battle-check.screen.png" -crop 60x24+455+48 +repage -resize 1x1 \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:)
    [ "$b" -gt 165 ] && [ "$r" -gt 100 ] && [ "$b" -gt $((r + 40)) ]
}

# Whether a battle is being played: its bomb button, orange whether charged or not, is at the
# bottom left, where the screens have the blue-violet Home button and the result and the continue
# offer a dark backdrop.
in_battle() {
    local r g b
    import -window root "$run/battle-check.png"
    screen_of "$run/battle-check.png" "$run/battle-check.screen.png" || return 1
    read -r r g b < <(convert "$run/battle-check.screen.png" -crop 60x40+50+940 +repage -resize 1x1 \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:)
    [ "$r" -gt $((b + 60)) ] && [ "$g" -gt $((b + 20)) ]
}

cmd="${1:-}"
[ -n "$cmd" ] || { sed -n '2,/^set /p' "$0" | grep '^#' | sed 's/^# \{0,1\}//'; exit 2; }
shift
mkdir -p "$run/shots"
[ "$cmd" = run ] || echo "$(date -u +%T) $cmd $*" >>"$run/history"

# What the display needs, from Debian's packages, installed on first use.
needs() {
    local missing=()
    command -v Xvfb >/dev/null || missing+=(xvfb)
    command -v xdpyinfo >/dev/null || missing+=(x11-utils)
    command -v openbox >/dev/null || missing+=(openbox)
    command -v xdotool >/dev/null || missing+=(xdotool)
    command -v import >/dev/null || missing+=(imagemagick)
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y --no-install-recommends "${missing[@]}" >"$run/apt.log" 2>&1 ||
        { echo "window.sh: could not install ${missing[*]} (see $run/apt.log)" >&2; exit 1; }
}

case "$cmd" in
    start)
        needs
        alive xvfb || {
            Xvfb "$display" -screen 0 "${monitor}x24" -nolisten tcp >"$run/xvfb.log" 2>&1 &
            echo $! >"$run/xvfb.pid"
            for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
        }
        alive wm || {
            openbox >"$run/openbox.log" 2>&1 &
            echo $! >"$run/wm.pid"
            sleep 1
        }
        start_play
        ;;
    play) start_play ;;
    tap)
        id="$(need_window)"
        move "$id" "$1" "$2"
        xdotool mousedown 1 sleep 0.1 mouseup 1
        ;;
    hold)
        id="$(need_window)"
        move "$id" "$1" "$2"
        xdotool mousedown 1 sleep "$3" mouseup 1
        ;;
    drag)
        id="$(need_window)"
        secs="${5:-0.5}"
        move "$id" "$1" "$2"
        xdotool mousedown 1
        for i in $(seq 20); do
            move "$id" "$(($1 + ($3 - $1) * i / 20))" "$(($2 + ($4 - $2) * i / 20))"
            sleep "$(awk -v s="$secs" 'BEGIN { print s / 20 }')"
        done
        xdotool mouseup 1
        ;;
    steer) steer "${1:-10}" ;;
    read-on)
        # A story before a battle, read on by a held touch every 1.5 s until the battle shows.
        need_window >/dev/null
        end=$(($(date +%s) + ${1:-120}))
        until in_battle; do
            [ "$(date +%s)" -lt "$end" ] || { echo "no battle after ${1:-120} s"; break; }
            id="$(need_window)"
            move "$id" 288 700
            xdotool mousedown 1 sleep 0.3 mouseup 1
            sleep 1.2
        done
        ;;
    fight)
        # Steers until the battle is over (won, or lost with the continue offer up), at most S s.
        need_window >/dev/null
        end=$(($(date +%s) + ${1:-300}))
        while [ "$(date +%s)" -lt "$end" ]; do
            # The unit moves by the finger's moves, not to the finger, and the field's edges hold
            # it: two long strokes down bring it to the foot of the field wherever it had drifted,
            # and a short one up leaves it room to dodge.
            stroke 288 500 288 1000
            stroke 288 500 288 1000
            stroke 288 800 288 650
            steer 15
            # A story that the stage starts (a boss's entrance) is read on, and the battle goes on.
            while ! in_battle && in_story && [ "$(date +%s)" -lt "$end" ]; do
                move "$(need_window)" 288 700
                xdotool mousedown 1 sleep 0.3 mouseup 1
                sleep 1.2
            done
            in_battle || break
        done
        # The closing story of a stage comes a moment after its last enemy falls.
        sleep 3
        while ! in_battle && in_story && [ "$(date +%s)" -lt "$end" ]; do
            move "$(need_window)" 288 700
            xdotool mousedown 1 sleep 0.3 mouseup 1
            sleep 1.2
        done
        if in_battle; then echo "the battle still goes on after ${1:-300} s"; else echo "the battle is over"; fi
        ;;
    wait) sleep "$1" ;;
    box)
        # A message box of the desktop (the download retry, the store's question): a window of
        # its own beside the game's. Its buttons sit in a row along its foot; take the Nth of them.
        read -r bx by bw bh < <(xwininfo -root -tree |
            awk '/": \(\)  +[0-9]+x[0-9]+/ && !/"Braxo"/ { split($(NF-1), s, /[x+]/); split($NF, p, "+"); print p[2], p[3], s[1], s[2]; exit }')
        [ -n "${bx:-}" ] || die "no message box is up"
        case "${1:-only}" in
            only) x=$((bx + bw / 2)) ;;
            1) x=$((bx + bw * 35 / 100)) ;;
            2) x=$((bx + bw * 64 / 100)) ;;
            *) die "box takes only, 1 or 2" ;;
        esac
        xdotool mousemove "$x" "$((by + bh - 26))" mousedown 1 sleep 0.15 mouseup 1
        ;;
    back)
        id="$(need_window)"
        xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
        xdotool key Escape
        ;;
    shot)
        # The monitor as it is, and beside it the game's screen alone at 576 x 1024, whose pixels
        # are the coordinates that tap, hold and drag take.
        import -window root "$run/shots/$1.png"
        echo "$run/shots/$1.png"
        screen_of "$run/shots/$1.png" "$run/shots/$1.screen.png" || true
        ;;
    minimise) xdotool windowminimize --sync "$(need_window)" ;;
    restore)
        id="$(xdotool search --name '^Braxo$' | head -1)"
        [ -n "$id" ] || die "the game's window is not open"
        xdotool windowactivate --sync "$id"
        ;;
    resize) xdotool windowsize --sync "$(need_window)" "$1" "$2" ;;
    close)
        # Through the window manager: openbox closes the active window on Alt+F4.
        id="$(need_window)"
        xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
        xdotool key alt+F4
        for _ in $(seq 100); do alive play || break; sleep 0.2; done
        if alive play; then echo "./play is still running 20 s after the close"; else echo "closed"; fi
        [ -z "$(pid_of server)" ] || { kill "$(pid_of server)" 2>/dev/null || true; rm -f "$run/server.pid"; }
        ;;
    server-kill)
        p="$(pid_of server || play_server)" || die "no local server of ./play runs"
        kill -KILL "$p"
        rm -f "$run/server.pid"
        echo "killed the local server ($p)"
        ;;
    server-start)
        port="$(tr -dc 0-9 <"$data/server.port")"
        [ -n "$port" ] || die "no port in $data/server.port"
        key="$(sed -n 's/^BRAXO_PROTOCOL_KEY=//p' "$data/keys.env")"
        BRAXO_PROTOCOL_KEY="$key" "$repo/build/release/bin/braxo-localserver" --port "$port" \
            --data "$data/server" >>"$data/server.log" 2>&1 &
        echo $! >"$run/server.pid"
        for _ in $(seq 50); do
            grep -q "listening on 127.0.0.1:$port" "$data/server.log" 2>/dev/null && break
            sleep 0.2
        done
        echo "the local server is back on port $port ($(pid_of server))"
        ;;
    run)
        while read -r line; do
            line="${line%%#*}"
            [ -n "${line// /}" ] || continue
            echo "> $line"
            # A step that finds nothing to act on (no box came up) is reported, and the rest goes on.
            # shellcheck disable=SC2086
            "$0" $line || echo "(that step failed)"
        done <"$1"
        ;;
    stop)
        for what in server play wm xvfb; do
            p="$(pid_of $what)" || continue
            [ "$what" = play ] && { c="$(play_server)" && kill "$c" 2>/dev/null; }
            kill "$p" 2>/dev/null || true
            rm -f "$run/$what.pid"
        done
        ;;
    *) die "unknown command $cmd" ;;
esac
