# A private X server for one test, sourced by the test scripts.
#
#   x_test_begin              makes the test's temporary folder $work and the
#                             EXIT trap that ends the session, shows the
#                             program's output ($work/tavrel.log) when the
#                             test failed, and removes the folder
#   fail MESSAGE...           the test fails with MESSAGE (status 1)
#   x_session_start WORKDIR   starts Xvfb on a free display (1280x1024, 24-bit
#                             colour, no TCP) and exports DISPLAY; returns 77
#                             with a message when no X server can start
#   x_session_stop            ends the programs the test started and the server
#   x_track PID               lets x_session_stop end PID too
#   wait_for_window REGEX [SECONDS]
#                             prints the id of the first visible window whose
#                             title matches REGEX, waiting at most SECONDS (5)
#   focus_window ID           raises window ID and gives it the keyboard focus
#   exec_in_session HOME COMMAND...
#                             becomes COMMAND, talking to this server
#
# The EXIT trap of x_test_begin calls x_session_stop, so no server outlives
# a test, whichever way it ends.

X_SESSION_PIDS=()
XVFB_PID=""

x_test_begin() {
    work=$(mktemp -d)
    trap x_test_finish EXIT
}

x_test_finish() {
    local status=$?
    x_session_stop
    if [ $status -ne 0 ] && [ $status -ne 77 ] && [ -s "$work/tavrel.log" ]; then
        echo "--- the program's output:"
        cat "$work/tavrel.log"
    fi
    rm -rf "$work"
    exit $status
}

fail() {
    echo "FAIL $*"
    exit 1
}

x_track() {
    X_SESSION_PIDS+=("$1")
}

x_session_start() {
    local workdir=$1
    if ! command -v Xvfb >/dev/null 2>&1; then
        echo "SKIP: Xvfb is not installed (scripts/setup.sh installs it): no X server can start"
        return 77
    fi
    # -displayfd: the server takes the first free display number itself and
    # writes it to the descriptor once it listens, so tests that run at the
    # same time never race for one.
    : >"$workdir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 50); do
        if [ -s "$workdir/display" ]; then break; fi
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
        sleep 0.1
    done
    if [ ! -s "$workdir/display" ]; then
        echo "SKIP: Xvfb did not start, no X server can run here:"
        sed 's/^/  /' "$workdir/xvfb.log"
        x_session_stop
        return 77
    fi
    export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
    for i in $(seq 1 50); do
        if xdpyinfo >/dev/null 2>&1; then
            echo "X server on $DISPLAY"
            return 0
        fi
        sleep 0.1
    done
    echo "SKIP: the X server on $DISPLAY does not answer:"
    sed 's/^/  /' "$workdir/xvfb.log"
    x_session_stop
    return 77
}

x_session_stop() {
    local pid
    for pid in "${X_SESSION_PIDS[@]}" $XVFB_PID; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    for pid in "${X_SESSION_PIDS[@]}" $XVFB_PID; do
        # Bounded: a program that ignores TERM is killed after a second.
        local i
        for i in $(seq 1 10); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    X_SESSION_PIDS=()
    XVFB_PID=""
}

# focus_window ID: raises the window and gives it the keyboard focus (there
# is no window manager to do either), waiting at most a second for it.
focus_window() {
    local i
    xdotool windowraise "$1" windowfocus "$1" 2>/dev/null || true
    for i in $(seq 1 10); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

wait_for_window() {
    local regex=$1 seconds=${2:-5} id i
    for i in $(seq 1 $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# exec_in_session HOME COMMAND...: replaces the calling (sub)shell with
# COMMAND, run against this server through xcb whatever the caller's
# environment says (ctest runs the other tests offscreen), with HOME and the
# per-user folders in HOME.
exec_in_session() {
    local home=$1
    shift
    mkdir -p "$home/.runtime" "$home/.config"
    chmod 700 "$home/.runtime"
    exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 HOME="$home" \
        XDG_RUNTIME_DIR="$home/.runtime" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" "$@"
}
