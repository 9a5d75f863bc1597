#!/usr/bin/env bash
# The whole game playing one race under Xvfb beside a minimal Qt program of
# its window's size, each on its own X server, and a table of what each cost.
# About a minute and a half: the game's splash, countdown and race, then the
# reference for as long as the race took, then the reference again with a
# line of Japanese text (shown for comparison; the goals are against the first).
#
#   bash bench/program/run.sh            # builds in build-bench if needed
#   bash bench/program/run.sh schedule   # the game alone: its ticks against their times
#   BUILD_DIR=... RACES=2 bash bench/program/run.sh
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BUILD_DIR:-$repo/build-bench}"
races="${RACES:-1}"
mode="${1:-all}"
if [[ "$mode" != all && "$mode" != schedule ]]; then
    echo "usage: run.sh [schedule]" >&2
    exit 2
fi

if ! command -v Xvfb >/dev/null; then
    echo "run.sh: Xvfb is missing; install it with: sudo apt-get install xvfb" >&2
    exit 1
fi

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZELVARO_BENCH=ON -DZELVARO_TESTS=OFF \
    -DZELVARO_SANITIZE=OFF >/dev/null
cmake --build "$build" --target timed_game reference_course -j "$(nproc)" >/dev/null

work="$(mktemp -d)"
server_pid=""
cleanup() {
    if [[ -n "$server_pid" ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"

# Starts an X server on a free display and sets display and server_pid.
start_server() {
    local number="$work/display.$1"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>"$work/xvfb.$1.log" &
    server_pid=$!
    for _ in $(seq 100); do
        if [[ -s "$number" ]]; then
            display=":$(tr -d '[:space:]' <"$number")"
            return 0
        fi
        if ! kill -0 "$server_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    echo "run.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.$1.log" >&2
    exit 1
}

stop_server() {
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
}

# Runs one program on its own server; its output goes to the screen and to $work/$1.out.
run_on_server() {
    local name="$1"
    shift
    start_server "$name"
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
        "$@" --server-pid "$server_pid" | tee "$work/$name.out" | grep -v '^@'
    stop_server
}

field() { awk -v key="@$2" '$1 == key { print $2 }' "$work/$1.out"; }

echo "Machine: $(nproc) x $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "The game: splash, countdown, $races race(s), nobody betting..."
run_on_server game "$build/bench/program/timed_game" --races "$races"
if [[ "$mode" == schedule ]]; then
    exit 0
fi
seconds="$(field game seconds)"
echo
echo "The reference for the race's $seconds s..."
run_on_server reference "$build/bench/program/reference_course" --seconds "$seconds"
echo "The reference with a Japanese status line..."
run_on_server text "$build/bench/program/reference_course" --seconds "$seconds" --text

echo
awk -v gs="$(field game seconds)" -v gc="$(field game cpu)" -v gx="$(field game server_cpu)" \
    -v gm="$(field game peak_kb)" -v rs="$(field reference seconds)" -v rc="$(field reference cpu)" \
    -v rx="$(field reference server_cpu)" -v rm="$(field reference peak_kb)" -v ts="$(field text seconds)" \
    -v tc="$(field text cpu)" -v tx="$(field text server_cpu)" -v tm="$(field text peak_kb)" \
    -v worst="$(field game worst_ms)" '
function ratio(a, b) { return b > 0 ? a / b : 0 }
function row(name, s, c, x, m) {
    printf "%-24s %8.3f %8.3f %9.4f %13.4f %10d\n", name, s, c, ratio(c, s), ratio(x, s), m
}
BEGIN {
    printf "%-24s %8s %8s %9s %13s %10s\n", "", "seconds", "CPU s", "CPU s/s", "X server s/s", "VmHWM kB"
    row("game, first race", gs, gc, gx, gm)
    row("reference", rs, rc, rx, rm)
    row("reference + text", ts, tc, tx, tm)
    cpu = ratio(ratio(gc, gs), ratio(rc, rs))
    mem = ratio(gm, rm)
    printf "%-24s %8s %8s %8.2fx %12.2fx %9.2fx\n", "game / reference", "", "", cpu,
        ratio(ratio(gx, gs), ratio(rx, rs)), mem
    printf "%-24s %8s %8s %8.2fx %12.2fx %9.2fx\n", "game / reference + text", "", "",
        ratio(ratio(gc, gs), ratio(tc, ts)), ratio(ratio(gx, gs), ratio(tx, ts)), ratio(gm, tm)
    printf "%-24s %8s %8s %8.2fx   (CPU of program and X server together)\n", "game / reference, with X", "", "",
        ratio(ratio(gc + gx, gs), ratio(rc + rx, rs))
    printf "\nGoals against the reference: CPU at most 1.5x: %s (%.2fx); memory at most 1.3x: %s (%.2fx)\n",
        cpu <= 1.5 ? "met" : "NOT met", cpu, mem <= 1.3 ? "met" : "NOT met", mem
    printf "Schedule (signal and commentary) under 10 ms: %s (%.2f ms)\n", worst < 10 ? "met" : "NOT met", worst
}'
