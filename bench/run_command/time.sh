#!/usr/bin/env bash
# Times the README's run command up to the moment it would start the program,
# on an unchanged, built tree, beside a bare bash start in the same run.
#   bash bench/run_command/time.sh [runs, default 11]
# The command's mode "none" ends (status 2) just where "run" would start the program.
set -uo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-11}
bash scripts/dev.sh none >/dev/null 2>&1  # builds once if anything changed

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.0f", v[int((NR + 1) / 2)] }'; }
elapsed_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

command_times=() bare_times=()
for ((i = 0; i < runs; i++)); do
  command_times+=("$(elapsed_ms bash scripts/dev.sh none)")
  bare_times+=("$(elapsed_ms bash -c :)")
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "run command before the program starts: median $(printf '%s\n' "${command_times[@]}" | median) ms" \
     "(goal under 200); a bare bash start: $(printf '%s\n' "${bare_times[@]}" | median) ms"
