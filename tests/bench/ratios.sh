#!/bin/sh
# Runs lume_bench with repetitions and prints, for every benchmark that counts the bytes it
# writes, its median time and that time over a memcpy of the same bytes (from the median of
# Composition/Memcpy1440000 in the same run, so a busy machine slows both alike).
# Usage: ratios.sh BENCH_BINARY [benchmark options, e.g. --benchmark_filter=Composition]
# REPETITIONS (default 5) sets the runs per benchmark.
set -eu
bench=$1
shift
out=$(mktemp)
trap 'rm -f "$out" "$out.log"' EXIT
# The memcpy reference always runs, whatever the filter.
filter=
for arg in "$@"; do
  case $arg in --benchmark_filter=*) filter=${arg#--benchmark_filter=} ;; esac
done
set -- "$@" ${filter:+--benchmark_filter=Composition/Memcpy1440000|$filter}
"$bench" --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=csv "$@" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
echo
echo "median time, and x a memcpy of the same bytes (Composition/Memcpy1440000 of this run):"
awk -F, '
  /_median"?,/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    scale = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1000000 : 1
    count++; names[count] = name; time[name] = $4 * scale; rate[name] = $6
    if (name == "Composition/Memcpy1440000") memcpy = $6
  }
  END {
    for (i = 1; i <= count; i++) {
      name = names[i]
      if (rate[name] != "" && memcpy != "") printf "  %-58s %12.1f us %7.2f\n", name, time[name], memcpy / rate[name]
      else printf "  %-58s %12.1f us\n", name, time[name]
    }
  }' "$out"
