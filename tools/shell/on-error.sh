# shellcheck shell=bash
# Sourced by the scripts that CI runs, which run under `set -Eeuo
# pipefail`: a command whose failure ends the script first says so on one
# line, with the script, the step it was in (what the script last gave
# to `step`), the line, the command and its exit status, so that no run
# ends in silence.

on_error_step=""
# step TEXT: prints "== TEXT" and names the step that a failure reports;
# the step before it ends there, and says what it took.
step() {
  step_done
  on_error_step=$*
  echo "== $*"
  step_started=$EPOCHREALTIME
  step_cpu_started=$(step_cpu)
}
# The CPU time, user and system, of every child the script waited for,
# in clock ticks (Linux's /proc; none elsewhere).
step_cpu() {
  local stat fields
  stat=$(cat "/proc/$$/stat" 2>/dev/null) || { echo 0; return; }
  # After the name: state is field 3; cutime and cstime, 16 and 17.
  read -ra fields <<<"${stat##*) }"
  echo $((fields[13] + fields[14]))
}
# step_done: the step under way ends; its line, "== TEXT: W s, CPU C s",
# is printed and kept for step_summary.
step_times=()
step_done() {
  [ -n "${step_started:-}" ] || return 0
  local now cpu wall
  now=$EPOCHREALTIME cpu=$((($(step_cpu) - step_cpu_started) * 1000 / $(getconf CLK_TCK)))
  wall=$(((${now/./} - ${step_started/./}) / 1000))
  step_times+=("$(printf '%8.1f s %8.1f s  %s' "${wall}e-3" "${cpu}e-3" "$on_error_step")")
  echo "== $on_error_step: $(printf '%.1f' "${wall}e-3") s, CPU $(printf '%.1f' "${cpu}e-3") s"
  step_started=""
}
# step_summary: ends the step under way and prints every step's times.
step_summary() {
  step_done
  printf '%10s %10s  %s\n' wall CPU step
  printf '%s\n' "${step_times[@]}"
}
# Once: a failure inside a function fails its call too, and one inside a
# subshell or a command substitution the command that holds it, which is
# the one told.
on_error_said=false
on_error() {
  local status=$1 line=$2 command=$3
  if $on_error_said || [ "$BASH_SUBSHELL" -gt 0 ]; then return 0; fi
  on_error_said=true
  echo "${0##*/}: FAILED${on_error_step:+ in step \"$on_error_step\"}, line $line:" \
    "$command (exit status $status)" >&2
}
trap 'on_error $? "$LINENO" "$BASH_COMMAND"' ERR
