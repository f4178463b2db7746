#!/bin/sh
# Speed of the release build in a virtual X display (no GPU): start-up to the first frame of a
# resumed game, CPU in the first seconds and while idle, the work of each frame of the opening
# animation and of a whole game, peak memory after ten won terms, and tap to the frame that shows
# it. Each figure is taken in a fresh process, `runs` times, and given as min / median / max.
# Usage: bench/measure.sh [-w WxH[,WxH...]] [runs, default 7] [another checkout to measure beside this one]
# -w: the window sizes (default 1280x720); with several, the runs of each figure alternate between
# them, and the frame work of each is also given against the first's. With another checkout (an older
# commit, say), both are built and their runs alternate, so the machine's load falls on both alike.
set -eu
cd "$(dirname "$0")/.."
sizes=1280x720
while getopts w: option; do
    case $option in
    w) sizes=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
runs=${1:-7}
other=${2:-}
sizes=$(echo "$sizes" | tr ',' ' ')
for size in $sizes; do
    echo "$size" | grep -Eq '^[0-9]+x[0-9]+$' || { echo "not a window size: $size" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The virtual screen holds the largest window.
screen=$(for size in $sizes; do echo "$size"; done | awk -Fx '$1 > w {w = $1} $2 > h {h = $2} END {print w "x" h}')
display() { xvfb-run -a -s "-screen 0 ${screen}x24" "$@"; }
hz=$(getconf CLK_TCK)

trees="new"
build() { # name folder
    (cd "$2" && cmake --preset release >/dev/null && cmake --build --preset release -j8 >/dev/null)
    echo "$2" >"$work/$1.folder"
    # A game in progress: past the welcome panel, a letter pressed.
    mkdir -p "$work/$1/prepared"
    ZOBRINEL_DATA_DIR="$work/$1/prepared" "$2/build/release/bench/bench_window" prepare >/dev/null 2>&1
    # A data folder for each size: one size of a picture is kept, the one drawn last.
    for size in $sizes; do
        mkdir -p "$work/$1/$size/data"
        cp "$work/$1/prepared/prefs.sqlite3" "$work/$1/$size/resumed.sqlite3"
        cp "$work/$1/prepared/prefs.sqlite3" "$work/$1/$size/data/prefs.sqlite3"
        # Not counted: warms the file cache, and keeps what a start keeps.
        ZOBRINEL_WINDOW=$size ZOBRINEL_DATA_DIR="$work/$1/$size/data" \
            display "$2/build/release/bench/bench_window" first-frame >/dev/null 2>&1
    done
}
build new "$PWD"
if [ -n "$other" ]; then
    build old "$(cd "$other" && pwd)"
    trees="old new"
fi

echo "machine: $(nproc) cores, $(uptime | sed 's/.*load/load/')"

# One run of one figure for a tree at a size; appends its value to $work/<tree>/<size>/<figure>.
run() { # tree size figure
    tree=$1 size=$2 figure=$3 folder=$(cat "$work/$1.folder") at="$work/$1/$2"
    export ZOBRINEL_DATA_DIR="$at/data" ZOBRINEL_WINDOW="$size"
    cp "$at/resumed.sqlite3" "$at/data/prefs.sqlite3"
    case $figure in
    start | first-start)
        # As after an install or a driver update: nothing kept beside the store.
        [ "$figure" = first-start ] && rm -rf "$ZOBRINEL_DATA_DIR/renderer-choice.txt" "$ZOBRINEL_DATA_DIR/pictures"
        display sh -c 'date +%s%N; exec "$0" first-frame' "$folder/build/release/bench/bench_window" \
            >"$work/out" 2>/dev/null
        start=$(head -n 1 "$work/out")
        shown=$(sed -n 's/^presented_at_ns //p' "$work/out")
        echo "$(((shown - start) / 1000000))" >>"$at/$figure"
        grep -q '^opengl_mapped yes' "$work/out" && echo "$tree" >>"$at/opengl" || true ;;
    opening)
        display "$folder/build/release/bench/bench_window" opening >"$work/out" 2>/dev/null || true
        sed -n 's/^opening frame work *median \([0-9.]*\) ms.*/\1/p' "$work/out" >>"$at/opening-ms" ;;
    cpu)
        display sh -c '
            "$0" 2>/dev/null & pid=$!
            ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
            sleep 5; first=$(ticks)
            sleep 10; idle=$(ticks)
            kill -TERM $pid; wait $pid || true
            echo "$first $idle"' "$folder/build/release/zobrinel" >"$work/out"
        read -r first idle <"$work/out"
        awk -v ticks="$first" -v hz="$hz" 'BEGIN {printf "%.2f\n", ticks / hz}' >>"$at/cpu-first-5s"
        echo "$((idle - first))" >>"$at/idle-ticks" ;;
    play)
        display "$folder/build/release/bench/bench_window" play >"$work/out" 2>/dev/null || true
        sed -n 's/^tap to frame[a-z ]* median \([0-9.]*\) ms.*/\1/p' "$work/out" >>"$at/tap-ms"
        sed -n 's/^frame work *median \([0-9.]*\) ms, worst \([0-9.]*\) ms, \([0-9]*\) over.*/\1 \2 \3/p' \
            "$work/out" >"$work/frames"
        read -r median worst over <"$work/frames" || true
        [ -n "${median:-}" ] && { echo "$median" >>"$at/play-frame-ms"; echo "$worst" >>"$at/worst-frame-ms"
            echo "$over" >>"$at/frames-over"; }
        sed -n 's/^peak resident memory *\([0-9]*\) KB.*/\1/p' "$work/out" |
            awk '{printf "%.1f\n", $1 / 1024}' >>"$at/vmhwm-mib" ;;
    esac
}

# Figures to take; all by default.
figures=${FIGURES:-start first-start opening cpu play}
for figure in $figures; do
    for i in $(seq "$runs"); do
        for size in $sizes; do
            for tree in $trees; do
                run "$tree" "$size" "$figure"
            done
        done
    done
done

spread() { # file: min / median / max
    [ -f "$1" ] || return 0
    sort -n "$1" | awk '{v[NR] = $1} END {if (NR) printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
median() { [ -f "$1" ] && sort -n "$1" | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]}'; }
echo "machine after: $(uptime | sed 's/.*load/load/')"
for size in $sizes; do
    echo
    printf '%-48s' "$size ($runs runs each, min / median / max)"
    for tree in $trees; do printf '%-26s' "$tree"; done
    echo
    for row in "start:start to first frame presented, ms" \
        "first-start:the same with nothing kept, ms" \
        "opening-ms:opening animation, frame work (run median), ms" \
        "cpu-first-5s:CPU in the first 5 s, s" \
        "idle-ticks:CPU over the next 10 s idle, ticks" \
        "vmhwm-mib:VmHWM after ten won terms, MiB" \
        "tap-ms:tap to presented frame (run median), ms" \
        "play-frame-ms:ten terms, frame work (run median), ms" \
        "worst-frame-ms:ten terms, worst frame's work, ms" \
        "frames-over:ten terms, frames over 16.7 ms of work"; do
        printf '%-48s' "${row#*:}"
        for tree in $trees; do printf '%-26s' "$(spread "$work/$tree/$size/${row%%:*}")"; done
        echo
    done
    for tree in $trees; do
        [ -f "$work/$tree/$size/opengl" ] &&
            echo "$tree: OpenGL was mapped at the first frame in $(wc -l <"$work/$tree/$size/opengl") starts"
    done
done
# Against the first size: how frame work and start-up follow the pixels.
first=${sizes%% *}
for size in $sizes; do
    [ "$size" = "$first" ] && continue
    echo
    echo "$size against $first (ratio of medians; the pixels grow $(echo "$size $first" |
        awk '{split($1, a, "x"); split($2, b, "x"); printf "%.2f", a[1] * a[2] / (b[1] * b[2])}')x)"
    for row in "opening-ms:opening animation, frame work" "play-frame-ms:ten terms, frame work" \
        "start:start to first frame presented"; do
        printf '  %-40s' "${row#*:}"
        for tree in $trees; do
            a=$(median "$work/$tree/$size/${row%%:*}") b=$(median "$work/$tree/$first/${row%%:*}")
            printf '%-26s' "$(awk -v a="${a:-0}" -v b="${b:-0}" 'BEGIN {if (b > 0) printf "%s: %.2fx", "'"$tree"'", a / b}')"
        done
        echo
    done
done
true
