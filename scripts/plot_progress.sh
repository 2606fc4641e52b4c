#!/bin/sh
# Plots a progress log (dawnforge progress): the best stage of each mode and the power over play
# time, on two axes. Usage: plot_progress.sh CSV PNG [TITLE]
set -eu
csv=$1
png=$2
title=${3:-progress}
if ! command -v gnuplot >/dev/null 2>&1; then
    echo "plot_progress.sh: gnuplot is not installed (Debian: gnuplot-nox); no plot made" >&2
    exit 3
fi
# The x axis ends where the run ends (its last line's play minutes), not at gnuplot's next
# round number.
end=$(awk -F, 'NR > 1 && $1 != "" { last = $1 } END { printf "%.3f", (last == "" ? 1 : last) / 60 }' "$csv")
gnuplot <<GNUPLOT
set terminal pngcairo size 1000,560 noenhanced font ",10"
set output "$png"
set datafile separator ","
set key autotitle columnhead left top
set title "$title"
set xlabel "play time (hours)"
set ylabel "best stage"
set y2label "power"
set ytics nomirror
set y2tics
set grid
set xrange [0:$end]
plot "$csv" using (\$1/60):5 with steps lw 2 lc rgb "#2a6fdb" title "normal stage", \
     "" using (\$1/60):6 with steps lw 2 lc rgb "#7a3fb0" title "hard stage", \
     "" using (\$1/60):7 with steps lw 2 lc rgb "#202020" title "hell stage", \
     "" using (\$1/60):8 with steps lw 1 lc rgb "#d08020" title "boss raid", \
     "" using (\$1/60):9 with steps lw 1 lc rgb "#30a050" title "adventure", \
     "" using (\$1/60):10 axes x1y2 with lines lw 1 lc rgb "#b03030" title "power"
GNUPLOT
