#!/bin/sh
# Runs lume_bench with repetitions and prints, for every benchmark that counts the bytes it
# writes, its median time and that time over a memcpy of the same bytes (from the median of
# Composition/Memcpy1440000 in the same process, so a busy machine slows both alike).
# Usage: ratios.sh BENCH_BINARY [FILTER], FILTER a regular expression of benchmark names (e.g.
# Composition/Mosaic). REPETITIONS (default 5) sets the runs per benchmark.
#
# Each benchmark runs in a process of its own, beside its own memcpy: in one long process a
# kernel's figure depended on which benchmarks ran before it (by a third, from the state of the
# heap its pictures came from), so the same build gave ratios that could not be compared.
set -eu
bench=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
filter=${1:-}
"$bench" --benchmark_list_tests ${filter:+--benchmark_filter=$filter} >"$work/names"
reference=Composition/Memcpy1440000
count=0
while IFS= read -r name; do
  [ "$name" = "$reference" ] && continue
  count=$((count + 1))
  "$bench" --benchmark_filter="^($reference|$name)\$" --benchmark_repetitions="${REPETITIONS:-5}" \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/$count.csv" --benchmark_out_format=csv \
    >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
done <"$work/names"
echo
echo "median time, and x a memcpy of the same bytes (Composition/Memcpy1440000 beside it):"
for i in $(seq "$count"); do
  awk -F, -v reference="$reference" '
    /_median"?,/ {
      name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
      scale = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1000000 : 1
      if (name == reference) { memcpy = $6; next }
      shown = name; time = $4 * scale; rate = $6
    }
    END {
      if (rate != "" && memcpy != "") printf "  %-58s %12.1f us %7.2f\n", shown, time, memcpy / rate
      else printf "  %-58s %12.1f us\n", shown, time
    }' "$work/$i.csv"
done
