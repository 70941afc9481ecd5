#!/usr/bin/env bash
# Runs Orvane's benchmarks under a private Xvfb and prints their figures against the targets.
#
# Usage: bench/run-benchmarks.sh [BUILD_DIR]     (default: build/bench; build it with
#        ORVANE_BUILD_DIR=build/bench ORVANE_BUILD_TYPE=Release scripts/setup.sh)
# Environment: ORVANE_BENCH_STARTS (start-up runs per program, 20), ORVANE_BENCH_OPENS (opens per
# size, 3), ORVANE_BENCH_SAVES (saves of 100 MB per kind, 5), ORVANE_BENCH_KEEP=1 keeps the work
# directory with the raw output. The saves write to the work directory: TMPDIR picks its disk.
# ORVANE_BENCH_ONLY=recovery runs only the recovery journal's part (bench/recovery-benchmarks.sh,
# about 4 minutes). The whole run takes 9 to 18 minutes, most of it waiting for QScintilla to wrap
# and restyle 100 MB in the background, and the recovery part.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=tests/e2e/xvfb-lib.sh
source "$repo/tests/e2e/xvfb-lib.sh"
# shellcheck source=bench/recovery-benchmarks.sh
source "$repo/bench/recovery-benchmarks.sh"
# The speed of large documents, one script per area, each with NAME_benchmarks and NAME_summary;
# ORVANE_BENCH_ONLY=NAME runs one area alone.
speed_areas=(settle styling longline search bigedit)
for area in "${speed_areas[@]}"; do
  # shellcheck source=/dev/null
  source "$repo/bench/$area-benchmarks.sh"
done
only="${ORVANE_BENCH_ONLY:-}"
build="$(cd "${1:-$repo/build/bench}" && pwd)"
bin="$build/bench"
starts="${ORVANE_BENCH_STARTS:-20}"
opens="${ORVANE_BENCH_OPENS:-3}"
saves="${ORVANE_BENCH_SAVES:-5}"

exes=(make_html startup_launcher startup_orvane startup_bare open_bench edit_bench tag_bench save_bench search_bench dialog_bench preview_bench core_bench check_bench journal_bench)
[ -n "$only" ] && exes=(make_html edit_bench)
for exe in "${exes[@]}"; do
  [ -x "$bin/$exe" ] || { echo "missing $bin/$exe: build the benchmarks first" >&2; exit 2; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/orvane-bench.XXXXXX")"
xvfb_pid=""
wm_pid=""
cleanup() {
  stop_pid "$wm_pid"
  stop_pid "$xvfb_pid"
  if [ "${ORVANE_BENCH_KEEP:-0}" = 1 ]; then echo "raw output kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A private X server on the first free display.
start_xvfb "$work" 1920x1200x24
mkdir -p -m 700 "$work/run" "$work/config"
export QT_QPA_PLATFORM=xcb
export ORVANE_INI="$work/orvane.ini" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
use_fresh_state_dir "$work"
unset ORVANE_TRACE ORVANE_BENCH_TRACE QT_ACCESSIBILITY
out="$work/results.txt"
: >"$out"

step() { echo "== $*" >&2; }
# r KEY FIELD: a field of a RESULT line; f KEY: the median of the FIGURE lines of that key.
r() { awk -v k="$1" -v f="$2" '$1 == "RESULT" && $2 == k { for (i = 3; i <= NF; i++) { split($i, kv, "="); if (kv[1] == f) print kv[2] } }' "$out"; }
f() { awk -v k="$1" '$1 == "FIGURE" && $2 == k { print $3 }' "$out" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
fmin() { awk -v k="$1" '$1 == "FIGURE" && $2 == k { print $3 }' "$out" | sort -g | head -n1; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { if (v == "" || v < 0) print "n/a"; else if (v + 0 < t + 0) print "met"; else print "MISSED" }'; }
verdict_at_least() { awk -v v="$1" -v t="$2" 'BEGIN { if (v == "" || v < 0) print "n/a"; else if (v + 0 >= t + 0) print "met"; else print "MISSED" }'; }
row() { printf '%-48s %-34s %-10s %s\n' "$1" "$2" "$3" "$4"; }
table_head() {
  echo
  echo "Orvane benchmarks on $(uname -n), $(nproc) CPUs, $(date -u +%Y-%m-%dT%H:%MZ); X display $DISPLAY (Xvfb; start-up under openbox)"
  echo
  row "measure" "figure" "target" "verdict"
  row "-------" "------" "------" "-------"
}
step "generating 20 MB and 100 MB HTML files"
"$bin/make_html" 20 "$work/doc20.htm"
"$bin/make_html" 100 "$work/doc100.htm"

if [ "$only" = recovery ]; then
  recovery_benchmarks
  table_head
  recovery_summary
  exit 0
fi
for area in "${speed_areas[@]}"; do
  if [ "$only" = "$area" ]; then
    "${area}_benchmarks"
    table_head
    "${area}_summary"
    exit 0
  fi
done

# Start-up on a desktop with a window manager, as users start it: the first start, with no stored
# placement (the window manager places the main window, and the credits box waits to learn where),
# and every later one, with the placement a close stored (the default size, centred).
step "start-up: $starts runs each of Orvane and a bare QMainWindow, under openbox"
start_openbox "$work"
ORVANE_INI="$work/first-start.ini" "$bin/startup_launcher" "$starts" "$bin/startup_orvane" "$bin/startup_bare" >>"$out"
printf '[Settings]\nWindowPosition=0,1,-1,-1,-1,-1,240,150,1680,1050\n' >"$work/placed.ini"
ORVANE_INI="$work/placed.ini" "$bin/startup_launcher" "$starts" "$bin/startup_orvane" |
  sed 's/startup\.startup_orvane\./startup.startup_orvane_placed./' >>"$out"
stop_pid "$wm_pid"
wm_pid=""

for size in 20 100; do
  for i in $(seq "$opens"); do
    step "open ${size} MB, run $i of $opens"
    flag=--no-background
    [ "$i" = 1 ] && flag=  # the first run also waits out the background work, for the peak memory
    "$bin/open_bench" "$work/doc$size.htm" "${size}mb" $flag >>"$out"
  done
done

step "typing in 20 MB, settled, then right after opening"
"$bin/edit_bench" typing "$work/doc20.htm" 20mb settled 200 >>"$out"
"$bin/edit_bench" typing "$work/doc20.htm" 20mb busy 200 >>"$out"
step "typing in 20 MB with Complete as I type on, settled; the completion list at its end"
printf '[Settings]\nCompleteAsYouType=1\n' >"$work/complete.ini"
ORVANE_INI="$work/complete.ini" "$bin/edit_bench" typing "$work/doc20.htm" 20mb_complete settled 200 >>"$out"
"$bin/edit_bench" complete "$work/doc20.htm" 20mb settled 20 >>"$out"
step "the matching-tag highlight and typed end tags at the end of 20 MB"
"$bin/tag_bench" "$work/doc20.htm" 20mb 100 >>"$out"
# The same with the authoring settings that act on every key on (line numbers, the caret's line and
# column, keeping the indentation on Enter), and in a document that is one long line of 2 MB.
printf '[Settings]\nLineNumbers=1\nKeepIndentation=1\nInsertSpaces=1\n' >"$work/authoring.ini"
"$bin/make_html" 2 "$work/line2.htm" 1 oneline
step "typing in 20 MB and in a 2 MB single line, the authoring settings on"
ORVANE_INI="$work/authoring.ini" "$bin/edit_bench" typing "$work/doc20.htm" 20mb_authoring settled 200 >>"$out"
ORVANE_INI="$work/authoring.ini" "$bin/edit_bench" line "$work/line2.htm" 2mb_line settled 200 >>"$out"
step "jumps in 100 MB, settled, then right after opening"
"$bin/edit_bench" jump "$work/doc100.htm" 100mb settled 30 >>"$out"
"$bin/edit_bench" jump "$work/doc100.htm" 100mb busy 15 >>"$out"

step "Replace All in 20 MB, $opens runs per search"
"$bin/search_bench" "$work/doc20.htm" 20mb "$opens" >>"$out"

step "saving 100 MB: plain writes, the file store and File Save, $saves runs each"
"$bin/save_bench" "$work" 100 "$saves" >>"$out"

step "attribute dialogs, command to painted window"
"$bin/dialog_bench" 10 >>"$out"
# The live preview's engine from the build tree (where it is built: Qt WebEngine installed), drawing
# without a GPU as under any Xvfb; as root its sandbox is off (the module does that itself).
if [ -e "$build/orvane-preview.so" ]; then
  step "the live preview of 100 KB: last key to the pane painted, memory, keys meanwhile"
  ORVANE_PREVIEW_PLUGIN="$build/orvane-preview.so" QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
    "$bin/preview_bench" 40 >>"$out"
fi

step "the markup check of 1 MB and 20 MB, and the GUI thread while 20 MB is checked"
"$bin/check_bench" "$work/doc20.htm" 10 >>"$out"

recovery_benchmarks
for area in "${speed_areas[@]}"; do "${area}_benchmarks"; done

step "core suite"
"$bin/core_bench" --benchmark_min_time=0.2 >"$work/core.txt" 2>&1

# The journal of unsaved edits writes to the work directory too (TMPDIR picks its disk); the hour of
# typing is a minute of it in real time.
step "the recovery journal: a key's cost, replays, a minute of typing"
TMPDIR="$work" "$bin/journal_bench" --benchmark_min_time=0.2 --benchmark_counters_tabular=true >"$work/journal.txt" 2>&1

# ---- summary ----

table_head

o_med=$(r startup.startup_orvane.window_painted_ms median); o_min=$(r startup.startup_orvane.window_painted_ms min)
p_med=$(r startup.startup_orvane_placed.window_painted_ms median); p_min=$(r startup.startup_orvane_placed.window_painted_ms min)
b_med=$(r startup.startup_bare.window_painted_ms median); b_min=$(r startup.startup_bare.window_painted_ms min)
ratio=$(awk -v a="$o_med" -v b="$b_med" 'BEGIN { if (b > 0) printf "%.2f", a / b }')
ratio_placed=$(awk -v a="$p_med" -v b="$b_med" 'BEGIN { if (b > 0) printf "%.2f", a / b }')
row "1 start-up: credits box painted over the main" "" "" ""
row "  window, first start (ms)" "median $o_med, min $o_min" "< 150" "$(verdict "$o_med" 150)"
row "  later starts, placement stored (ms)" "median $p_med, min $p_min" "< 150" "$(verdict "$p_med" 150)"
row "1 bare QMainWindow, window painted (ms)" "median $b_med, min $b_min" "" ""
row "1 Orvane / bare, first start (medians)" "$ratio x" "< 2 x" "$(verdict "$ratio" 2)"
row "1 Orvane / bare, later starts (medians)" "$ratio_placed x" "< 2 x" "$(verdict "$ratio_placed" 2)"

for size in 20 100; do
  target=500; [ "$size" = 100 ] && target=1500
  paint=$(f "open.${size}mb.paint_ms"); pmin=$(fmin "open.${size}mb.paint_ms")
  row "2 open ${size} MB, first screen painted (ms)" "median $paint, min $pmin" "< $target" "$(verdict "$paint" "$target")"
  peak=$(f "open.${size}mb.peak_ratio"); delta=$(f "open.${size}mb.peak_delta_mb")
  row "2 open ${size} MB, peak RSS over file size" "$peak x ($delta MB)" "< 3 x" "$(verdict "$peak" 3)"
  row "2 open ${size} MB, background wrap+style (ms)" "$(f "open.${size}mb.background_ms"), longest tick $(f "open.${size}mb.background_longest_tick_ms")" "" "info"
  after=$(f "open.${size}mb.peak_after_edit_ratio")
  row "2   then a first edit in the middle (ms)" "$(f "open.${size}mb.first_edit_ms"), then a $(f "open.${size}mb.first_edit_longest_tick_ms") ms tick" "" "info"
  row "2   peak RSS after that edit" "$after x" "(< 3 x)" "$(verdict "$after" 3)"
done

for state in settled busy; do
  for what in key_end key_middle bold_end bold_middle; do
    k="typing.20mb.$state.$what"
    mean=$(r "$k.latency_ms" mean); p95=$(r "$k.latency_ms" p95)
    worst=$(awk -v a="$mean" -v b="$p95" 'BEGIN { print (a > b ? a : b) }')
    row "3 20 MB $state, $what, to repaint (ms)" "mean $mean, p95 $p95, max $(r "$k.latency_ms" max)" "< 5" "$(verdict "$worst" 5)"
    row "3   idle stall after it (ms)" "mean $(r "$k.stall_ms" mean), p95 $(r "$k.stall_ms" p95)" "(< 5)" "$(verdict "$(r "$k.stall_ms" p95)" 5)"
  done
done

for what in elements attributes references; do
  k="complete.20mb.settled.list_$what.shown_ms"
  row "3 20 MB, Ctrl+Space to the list of $what (ms)" "median $(r "$k" median), p95 $(r "$k" p95), max $(r "$k" max)" "< 30" "$(verdict "$(r "$k" p95)" 30)"
done
off=$(r typing.20mb.settled.key_end.latency_ms mean)
on=$(r typing.20mb_complete.settled.key_end.latency_ms mean)
row "3 20 MB, key_end, Complete as I type on (ms)" "mean $on, p95 $(r typing.20mb_complete.settled.key_end.latency_ms p95) (off: mean $off)" "< off + 0.5" "$(verdict "$on" "$(awk -v o="$off" 'BEGIN { print o + 0.5 }')")"
for k in typing.20mb_authoring.settled line.2mb_line.settled; do
  for what in key_end key_middle bold_end bold_middle; do
    mean=$(r "$k.$what.latency_ms" mean); p95=$(r "$k.$what.latency_ms" p95)
    worst=$(awk -v a="$mean" -v b="$p95" 'BEGIN { print (a > b ? a : b) }')
    row "3 ${k%.settled}, $what, to repaint (ms)" "mean $mean, p95 $p95, max $(r "$k.$what.latency_ms" max)" "< 5" "$(verdict "$worst" 5)"
  done
done

for state in settled busy; do
  k="jump.100mb.$state.jump_bold"
  row "4 100 MB $state, jump + Bold, to repaint (ms)" "mean $(r "$k.latency_ms" mean), p95 $(r "$k.latency_ms" p95), max $(r "$k.latency_ms" max)" "< 20" "$(verdict "$(r "$k.latency_ms" p95)" 20)"
  row "4   of which setting the caret (ms)" "mean $(r "$k.select_ms" mean), max $(r "$k.select_ms" max)" "" "info"
  row "4   idle stall after it (ms)" "mean $(r "$k.stall_ms" mean), p95 $(r "$k.stall_ms" p95), max $(r "$k.stall_ms" max)" "(< 20)" "$(verdict "$(r "$k.stall_ms" p95)" 20)"
done

d95=$(r dialog.open_ms p95)
row "5 attribute dialog shown and painted (ms)" "median $(r dialog.open_ms median), p95 $d95, max $(r dialog.open_ms max)" "< 100" "$(verdict "$d95" 100)"
row "5   slowest dialog (template, median ms)" "$(f dialog.slowest_template), $(f dialog.slowest_median_ms)" "" "info"

for kind in plain_fsync plain_nofsync store app; do
  case $kind in
    plain_fsync) what="plain write + fsync" ;; plain_nofsync) what="plain write, no fsync" ;;
    store) what="PosixFileStore::Write" ;; app) what="File Save in Orvane" ;;
  esac
  row "6 save 100 MB, $what (ms)" "median $(f "save.${kind}_ms"), $(f "save.${kind}_mb_per_s") MB/s" "" "info"
done
row "6   of which reaching the text (ms)" "median $(f save.app_textview_ms)" "" "info"
for kind in store app; do
  ratio=$(f "save.${kind}_bandwidth_ratio")
  row "6 $kind bandwidth / plain write + fsync's" "$ratio x" ">= 0.5 x" "$(verdict_at_least "$ratio" 0.5)"
done

k=preview.100kb.key_to_painted_ms
row "8 live preview of 100 KB, last key to painted (ms)" "median $(r "$k" median), p95 $(r "$k" p95), max $(r "$k" max)" "< 150" "$(verdict "$(r "$k" median)" 150)"
row "8   a key in the source with the preview open (ms)" "mean $(r preview.100kb.key_latency_ms mean), p95 $(r preview.100kb.key_latency_ms p95)" "" "info"
row "8   memory: program before / shown, engine's processes (MiB)" "$(f preview.100kb.program_rss_before_mib) / $(f preview.100kb.program_rss_shown_mib), $(f preview.100kb.engine_processes_rss_mib)" "" "info"

for what in word_any_case word_match_case regex_groups; do
  k="search.20mb.$what"
  row "7 Replace All in 20 MB, $what (ms)" "median $(f "${k}_ms"), $(f "${k}_count") replaced" "< 2000" "$(verdict "$(f "${k}_ms")" 2000)"
done
for what in text_forwards text_backwards regex_forwards regex_backwards; do
  row "7   a search of 20 MB that misses, $what (ms)" "$(f "search.20mb.miss_${what}_ms")" "" "info"
done

k=tags.20mb.caret_move
h95=$(r "$k.handled_ms" p95)
row "8 20 MB at the end, caret moved onto a tag:" "" "" ""
row "  move and highlight applied (ms)" "mean $(r "$k.handled_ms" mean), p95 $h95, max $(r "$k.handled_ms" max)" "< 5" "$(verdict "$h95" 5)"
row "8   of which the search (ms)" "mean $(r "$k.search_ms" mean), p95 $(r "$k.search_ms" p95)" "" "info"
row "8   to the next repaint (ms)" "mean $(r "$k.latency_ms" mean), p95 $(r "$k.latency_ms" p95)" "" "info"
k=tags.20mb.slash
row "8 20 MB at the end, </ typed, Close Tags on (ms)" "handled p95 $(r "$k.handled_ms" p95), repaint p95 $(r "$k.latency_ms" p95)" "" "info"

c95=$(r check.1mb.check_ms p95)
row "9 Check Document, 1 MB page (ms)" "median $(r check.1mb.check_ms median), p95 $c95" "< 300" "$(verdict "$c95" 300)"
row "9 Check Document, 20 MB page, in the worker (ms)" "median $(r check.20mb.check_ms median), to the result $(r check.20mb.result_ms median)" "" "info"
s95=$(r check.20mb.gui_stall_ms max)
row "9   longest GUI stall meanwhile (ms)" "median $(r check.20mb.gui_stall_ms median), max $s95" "< 50" "$(verdict "$s95" 50)"
row "9   of which the text's copy (ms)" "median $(r check.20mb.snapshot_ms median), max $(r check.20mb.snapshot_ms max)" "" "info"
recovery_summary
for area in "${speed_areas[@]}"; do "${area}_summary"; done

# j NAME COLUMN: a column of a journal_bench row (2: the time, 3: its unit; counters follow).
j() { awk -v n="$1" -v c="$2" '$1 ~ "^" n { print $c; exit }' "$work/journal.txt"; }
jc() { awk -v n="$1" -v c="$2" '/^Benchmark/ && /bytes_per_hour/ { for (i = 1; i <= NF; i++) col[$i] = i }
  $1 ~ "^" n && col[c] { print $(col[c] + 2); exit }' "$work/journal.txt"; }
edit_us=$(j BM_JournalEditOneByte 2)
row "10 recovery journal, one key's Edit (us)" "$edit_us" "< 1000" "$(verdict "$edit_us" 1000)"
row "10 replay 100,000 edits on 20 MB (ms)" "$(j 'BM_ReplayScatteredEdits/20/100000' 2)" "" "info"
row "10 replay 60,000 edits on 100 MB (ms)" "$(j 'BM_ReplayScatteredEdits/100/60000' 2)" "" "info"
row "10 an hour of typing: bytes, writes, fdatasyncs" "$(jc BM_TypingTrafficPerHour bytes_per_hour), $(jc BM_TypingTrafficPerHour writes_per_hour), $(jc BM_TypingTrafficPerHour fdatasyncs_per_hour)" "" "info"

echo
echo "Verdicts on p95 where a series is given (3: on the larger of mean and p95). A stall is the longest"
echo "single idle callback of QScintilla after the action: a key arriving meanwhile waits that long."
echo
echo "core suite (Google Benchmark):"
grep -E '^(BM_|---|Benchmark)' "$work/core.txt" || cat "$work/core.txt"
