#!/bin/sh
# Starts the release game again and again in a virtual X display and ends each start at a random
# moment (SIGKILL or SIGTERM, 0 to 1.5 s in, most in the first half second), every other one with nothing kept beside the store, so
# that the ends fall in the GL probe, in the kept files' writes and in the first frames. Then counts
# what outlived the games (processes of this build, temporary files) and compares the screen of a
# start on that data folder with the screens of starts on a clean one.
# Usage: bench/interrupted-starts.sh [starts, default 300] [a folder to keep the screens in, as XWD]
set -eu
cd "$(dirname "$0")/.."
starts=${1:-300}
screens=${2:-}
cmake --preset release >/dev/null && cmake --build --preset release -j6 >/dev/null
build=$PWD/build/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fb" "$work/data" "$work/clean"

# A game in progress, as measure.sh starts it.
ZOBRINEL_DATA_DIR="$work/data" "$build/bench/bench_window" prepare >/dev/null 2>&1
cp "$work/data/prefs.sqlite3" "$work/resumed.sqlite3"

export build work starts screens
xvfb-run -a -s "-screen 0 1280x720x24 -fbdir $work/fb" sh -eu -c '
    # Processes of this build still running.
    ours() {
        n=0
        for p in /proc/[0-9]*; do
            case $(readlink "$p/exe" 2>/dev/null) in "$build"/*) n=$((n + 1)) ;; esac
        done
        echo $n
    }
    leftovers() { find "$1" -name "*.zobrinel-new-??????" | wc -l; }
    during_probe=0 left_behind=0
    for i in $(seq "$starts"); do
        if [ $((i % 2)) -eq 0 ]; then rm -rf "$work/data/renderer-choice.txt" "$work/data/pictures"; fi
        ZOBRINEL_DATA_DIR="$work/data" "$build/zobrinel" 2>/dev/null &
        pid=$!
        sleep "$(awk -v s="$i" "BEGIN { srand(s); r = rand(); printf \"%.3f\", r * r * 1.5 }")"
        pgrep -P $pid -f zobrinel-gl-probe >/dev/null && during_probe=$((during_probe + 1))
        if [ $((i % 3)) -eq 0 ]; then kill -TERM $pid; else kill -KILL $pid; fi
        wait $pid 2>/dev/null || true
        [ "$(leftovers "$work/data")" -gt 0 ] && left_behind=$((left_behind + 1))
    done
    sleep 1
    echo "starts ended at random:                  $starts ($during_probe while the probe ran)"
    echo "processes of this build left running:    $(ours)"
    echo "ends after which a temporary file was left: $left_behind"
    echo "temporary files right after the last end: $(leftovers "$work/data")"

    # A start on a folder with the same store, and its screen once drawn.
    screen() { # folder name [clean: nothing kept beside the store]
        [ "${3:-}" = clean ] && rm -rf "${1:?}"/*
        rm -f "$1/prefs.sqlite3-wal" "$1/prefs.sqlite3-shm"
        cp "$work/resumed.sqlite3" "$1/prefs.sqlite3"
        ZOBRINEL_DATA_DIR="$1" "$build/zobrinel" 2>/dev/null &
        pid=$!
        # Drawn once it stops changing: an idle game draws nothing.
        sleep 2
        cp "$work/fb/Xvfb_screen0" "$work/$2.xwd"
        for wait in $(seq 20); do
            sleep 0.5
            cmp -s "$work/fb/Xvfb_screen0" "$work/$2.xwd" && break
            cp "$work/fb/Xvfb_screen0" "$work/$2.xwd"
        done
        kill -TERM $pid
        wait $pid 2>/dev/null || true
    }
    screen "$work/data" after
    echo "temporary files after the next start:    $(leftovers "$work/data")"
    echo "processes of this build left running:    $(ours)"
    # Clean starts do not all draw every edge alike, so the start after the ends meets several.
    for k in 1 2 3 4 5; do screen "$work/clean" clean-$k clean; done
    echo "different screens of 5 clean starts:     $(md5sum "$work"/clean-*.xwd | cut -d" " -f1 | sort -u | wc -l)"
    same=0
    for k in 1 2 3 4 5; do cmp -s "$work/clean-$k.xwd" "$work/after.xwd" && same=$((same + 1)); done
    echo "clean starts the start after them equals: $same of 5"
    if [ -n "$screens" ]; then mkdir -p "$screens" && cp -r "$work"/*.xwd "$work/data" "$screens"/; fi
'
