#!/bin/sh
# Speed of the release build in a virtual X display (no GPU): start-up to the first frame of a
# resumed game, CPU in the first seconds and while idle, peak memory after ten won terms, and tap to
# the frame that shows it. Each figure is taken in a fresh process, `runs` times, and given as
# min / median / max.
# Usage: bench/measure.sh [runs, default 7] [another checkout to measure beside this one]
# With another checkout (an older commit, say), both are built and their runs alternate, so the
# machine's load falls on both alike.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-7}
other=${2:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
display() { xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; }
hz=$(getconf CLK_TCK)

trees="new"
build() { # name folder
    (cd "$2" && cmake --preset release >/dev/null && cmake --build --preset release -j8 >/dev/null)
    mkdir -p "$work/$1/data"
    # A game in progress: past the welcome panel, a letter pressed.
    ZOBRINEL_DATA_DIR="$work/$1/data" "$2/build/release/bench/bench_window" prepare >/dev/null 2>&1
    cp "$work/$1/data/prefs.sqlite3" "$work/$1/resumed.sqlite3"
    echo "$2" >"$work/$1/folder"
    # Not counted: warms the file cache, and keeps what a start keeps.
    ZOBRINEL_DATA_DIR="$work/$1/data" display "$2/build/release/bench/bench_window" first-frame >/dev/null 2>&1
}
build new "$PWD"
if [ -n "$other" ]; then
    build old "$(cd "$other" && pwd)"
    trees="old new"
fi

echo "machine: $(nproc) cores, $(uptime | sed 's/.*load/load/')"

# One run of one figure for a tree; appends its value to $work/<tree>/<figure>.
resume() { cp "$work/$1/resumed.sqlite3" "$work/$1/data/prefs.sqlite3"; }
run() { # tree figure
    tree=$1 figure=$2 folder=$(cat "$work/$1/folder")
    export ZOBRINEL_DATA_DIR="$work/$tree/data"
    resume "$tree"
    case $figure in
    start | first-start)
        # As after an install or a driver update: nothing kept beside the store.
        [ "$figure" = first-start ] && rm -rf "$ZOBRINEL_DATA_DIR/renderer-choice.txt" "$ZOBRINEL_DATA_DIR/pictures"
        display sh -c 'date +%s%N; exec "$0" first-frame' "$folder/build/release/bench/bench_window" \
            >"$work/out" 2>/dev/null
        start=$(head -n 1 "$work/out")
        shown=$(sed -n 's/^presented_at_ns //p' "$work/out")
        echo "$(((shown - start) / 1000000))" >>"$work/$tree/$figure"
        grep -q '^opengl_mapped yes' "$work/out" && echo "$tree" >>"$work/$tree/opengl" || true ;;
    cpu)
        display sh -c '
            "$0" 2>/dev/null & pid=$!
            ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
            sleep 5; first=$(ticks)
            sleep 10; idle=$(ticks)
            kill -TERM $pid; wait $pid || true
            echo "$first $idle"' "$folder/build/release/zobrinel" >"$work/out"
        read -r first idle <"$work/out"
        awk -v ticks="$first" -v hz="$hz" 'BEGIN {printf "%.2f\n", ticks / hz}' >>"$work/$tree/cpu-first-5s"
        echo "$((idle - first))" >>"$work/$tree/idle-ticks" ;;
    play)
        display "$folder/build/release/bench/bench_window" play >"$work/out" 2>/dev/null || true
        sed -n 's/^tap to frame[a-z ]* median \([0-9.]*\) ms.*/\1/p' "$work/out" >>"$work/$tree/tap-ms"
        sed -n 's/^peak resident memory *\([0-9]*\) KB.*/\1/p' "$work/out" |
            awk '{printf "%.1f\n", $1 / 1024}' >>"$work/$tree/vmhwm-mib" ;;
    esac
}

for figure in start first-start cpu play; do
    for i in $(seq "$runs"); do
        for tree in $trees; do
            run "$tree" "$figure"
        done
    done
done

spread() { # file: min / median / max
    sort -n "$1" | awk '{v[NR] = $1} END {if (NR) printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
echo "machine after: $(uptime | sed 's/.*load/load/')"
printf '%-44s' "figure ($runs runs each, min / median / max)"
for tree in $trees; do printf '%-26s' "$tree"; done
echo
for row in "start:start to first frame presented, ms" \
    "first-start:the same with nothing kept, ms" \
    "cpu-first-5s:CPU in the first 5 s, s" \
    "idle-ticks:CPU over the next 10 s idle, ticks" \
    "vmhwm-mib:VmHWM after ten won terms, MiB" \
    "tap-ms:tap to presented frame (run median), ms"; do
    printf '%-44s' "${row#*:}"
    for tree in $trees; do printf '%-26s' "$(spread "$work/$tree/${row%%:*}")"; done
    echo
done
for tree in $trees; do
    [ -f "$work/$tree/opengl" ] && echo "$tree: OpenGL was mapped at the first frame in $(wc -l <"$work/$tree/opengl") starts"
done
true
