#!/bin/sh
# performance.sh RESULTS_DIR: docs/PERFORMANCE.md, in Markdown on standard output, from what
# ./dev bench left in RESULTS_DIR: each benchmark's output, NAME.log, and for a Google Benchmark
# program its JSON output, NAME.json; load.txt, the machine's load when the run began and ended;
# failed.txt, the benchmarks that did not finish.
#
# A benchmark gives its ratios in one of two forms, so a new benchmark needs nothing here:
#   - a line "ratio NAME VALUE BASELINE" in its output: NAME without blanks, VALUE a number,
#     BASELINE the rest of the line: what the baseline is, its figure, and what the ratio divides;
#   - in a Google Benchmark program, a counter "ratio_to_BASE": the benchmark's time over the time
#     of BASE, measured in the same run, with BASE's own figure in a counter "BASE_UNIT" if it has
#     one (ratio_to_memcpy and memcpy_ns). Such counters are read here as ratio lines.
set -eu
results=$1

# The ratio counters of one Google Benchmark JSON file as ratio lines. The file has one key a
# line; a benchmark's keys end with its closing brace.
counter_ratios() {
    awk '
        function emit(   i, key, base, unit, figure, k) {
            for (i = 1; i <= count; i++) {
                key = keys[i]
                if (key !~ /^ratio_to_/) continue
                base = substr(key, 10)
                figure = ""
                for (k in value) {
                    if (index(k, base "_") == 1 && k != key) {
                        unit = substr(k, length(base) + 2)
                        figure = sprintf(" (%.3g %s)", value[k], unit)
                    }
                }
                gsub(/_/, " ", base)
                printf "ratio %s %.3g %s%s, measured in the same run; time over the baseline'"'"'s\n",
                    name, value[key], base, figure
            }
        }
        /^ *"name": / { name = $0; sub(/^ *"name": "/, "", name); sub(/",?$/, "", name)
                        count = 0; split("", value); next }
        /^ *"label": / { label = $0; sub(/^ *"label": "/, "", label); sub(/",?$/, "", label)
                         gsub(/ /, "_", label); name = name "/" label; next }
        name != "" && /^ *"[A-Za-z0-9_]+": / {
            key = $1; gsub(/[":]/, "", key); figure = $2; sub(/,$/, "", figure)
            keys[++count] = key; value[key] = figure + 0; next
        }
        name != "" && /^ *},?$/ { emit(); name = "" }
    ' "$1"
}

# Every ratio line of one benchmark: its own output's, then its counters'.
ratio_lines() {
    [ -f "$results/$1.log" ] && tr -d '\r' <"$results/$1.log" | grep '^ratio ' || true
    [ -f "$results/$1.json" ] && counter_ratios "$results/$1.json" || true
}

# A ratio line as a table row; a bar in the text would end a cell.
table_rows() {
    sed 's/|/\\|/g' | awk '{ name = $2; figure = $3; $1 = $2 = $3 = ""; sub(/^ +/, "")
                             printf "| `%s` | %s | %s |\n", name, figure, $0 }'
}

cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
cores=$(awk -F': ' '/^physical id/ { p[$2] } /^cpu cores/ { c = $2 }
                    END { s = length(p) ? length(p) : 1
                          printf "%d core%s on %d socket%s", c * s, c * s == 1 ? "" : "s", s,
                                 s == 1 ? "" : "s" }' /proc/cpuinfo)

echo "# Performance"
echo
echo "Written by \`./dev bench\` on $(date -u '+%Y-%m-%d %H:%M UTC'), at commit" \
    "$(git rev-parse --short HEAD 2>/dev/null || echo unknown)."
echo
echo "Machine: $cpu_model, $(nproc) logical processors ($cores), $(uname -sr)."
if [ -f "$results/load.txt" ]; then
    sed 's/^\([a-z]*\): .*load average: /Load average (1, 5, 15 minutes) when the run \1: /' \
        "$results/load.txt" | sed 's/$/./' | sed 's/^/- /'
fi
cat <<'TEXT'

Every figure is a ratio against a baseline measured in the same run, on the same machine, so
the machine's speed cancels out; a busy machine still moves them, the wall of decoders most (it
needs every core: see its per-CPU-second line). A time ratio (translation, round trips, the
command line) is better when lower; a rate ratio (pictures per second) is better when higher.
`./dev bench` rewrites this page; each benchmark's whole output is in `build/linux/bench-results/`.
TEXT

for file in "$results"/*.log; do
    [ -f "$file" ] || continue
    name=$(basename "$file" .log)
    echo
    echo "## $name"
    echo
    rows=$(ratio_lines "$name")
    if [ -z "$rows" ]; then
        echo "No ratio in its output."
        continue
    fi
    echo "| benchmark | ratio | baseline |"
    echo "|---|---:|---|"
    echo "$rows" | table_rows
done
if [ -s "$results/failed.txt" ]; then
    echo
    echo "## Did not finish"
    echo
    sed 's/^/- /' "$results/failed.txt"
fi
