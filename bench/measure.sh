#!/bin/sh
# Speed of the release build in a virtual X display: start-up to the first frame of a resumed game,
# CPU while idle and while terms change, tap to shown effect, peak resident memory.
# Usage: bench/measure.sh [runs of the start-up, default 5]
set -eu
cd "$(dirname "$0")/.."
runs=${1:-5}

cmake --preset release >/dev/null
cmake --build --preset release -j8 >/dev/null
game=$PWD/build/release/zobrinel
timing=$PWD/build/release/bench/bench_window

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZOBRINEL_DATA_DIR="$work/data"
mkdir -p "$ZOBRINEL_DATA_DIR"
store="$ZOBRINEL_DATA_DIR/prefs.sqlite3"
display() { xvfb-run -a -s "-screen 0 1920x1080x24" "$@" 2>"$work/stderr"; }

echo "machine: $(nproc) cores, $(uptime | sed 's/.*load/load/')"

# A game in progress: past the welcome panel, a letter pressed.
"$timing" prepare >/dev/null 2>&1
cp "$store" "$work/resumed.sqlite3"
resume() { cp "$work/resumed.sqlite3" "$store"; }

echo "== start-up: process start to the first frame presented of a resumed game ($runs runs)"
for i in $(seq "$runs"); do
    resume
    display sh -c 'date +%s%N; exec "$0" first-frame' "$timing" >"$work/first"
    start=$(head -n 1 "$work/first")
    shown=$(sed -n 's/^presented_at_ns //p' "$work/first")
    echo "$(( (shown - start) / 1000000 ))" >>"$work/startups"
done
sort -n "$work/startups" | tr '\n' ' ' | sed 's/^/ms, sorted: /; s/$/\n/'
echo "steps of the last run (ms since main):"
grep ' ms$' "$work/first" | sed 's/^/  /'

echo "== the game binary, resumed, untouched: CPU of all its threads"
resume
hz=$(getconf CLK_TCK)
display sh -c '
    "$0" & pid=$!
    ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    sleep 3; settled=$(ticks)
    sleep 10; idle=$(ticks)
    kill -TERM $pid; wait $pid || true
    echo "$settled $idle"' "$game" >"$work/idle"
read -r settled idle <"$work/idle"
echo "first 3 s (start-up and the opening reveal): $(echo "scale=2; $settled / $hz" | bc) s CPU"
echo "next 10 s idle: $(echo "scale=3; ($idle - $settled) / $hz" | bc) s CPU ($(echo "scale=2; 100 * ($idle - $settled) / $hz / 10" | bc)% of one core)"

echo "== ten won terms, tapped through SDL's event queue"
resume
display /usr/bin/time -f "peak resident memory (time) %M KB" "$timing" play
grep "^peak" "$work/stderr" || true
