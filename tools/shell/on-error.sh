# shellcheck shell=bash
# Sourced by the scripts that CI runs, which run under `set -Eeuo
# pipefail`: a command whose failure ends the script first says so on one
# line, with the script, the step it was in (what the script last gave
# to `step`), the line, the command and its exit status, so that no run
# ends in silence.

on_error_step=""
# step TEXT: prints "== TEXT" and names the step that a failure reports.
step() {
  on_error_step=$*
  echo "== $*"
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
