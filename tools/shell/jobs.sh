# shellcheck shell=bash
# Sourced by the scripts that run many independent jobs: at most JOBS
# (default: all cores) at once. A job keeps what it prints and finds in
# files of its own, which the script reads in its own order afterwards,
# so that the output is the same however the jobs interleave.
#
# job COMMAND...: runs COMMAND in the background, under `set -e`, once
# fewer than JOBS jobs run.
# jobs_wait: waits for every job; fails, naming them, if any failed.

jobs_max=${JOBS:-$(nproc)}
jobs_failed=$(mktemp)
job() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  {
    set +e
    (
      set -e
      "$@"
    )
    code=$?
    [ $code -eq 0 ] || echo "$* (exit status $code)" >>"$jobs_failed"
  } &
}
jobs_wait() {
  wait
  if [ -s "$jobs_failed" ]; then
    sed 's/^/job FAILED: /' "$jobs_failed" >&2
    : >"$jobs_failed"
    return 1
  fi
}
