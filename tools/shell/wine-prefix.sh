# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under wine. Each run
# gets a prefix of its own in a folder of its own: a machine that never
# ran wine has no ~/.wine, and the user's own prefix is never read or
# changed.
#
# wine_start DIR [AS...]: makes and initialises the prefix DIR (which must
# not exist yet), then starts a server and wine's own services, which
# outlive the runs, with no pipe of a run's open: one started by a run
# would hold its output open, and the run would never end. Each wine
# command with AS... before it (as_judge, say). Exports WINEPREFIX and the
# settings every run takes, and sets wine_run to the program that runs a
# Windows program there: "$wine_run" PROGRAM.exe ARGS... Runs may go at
# once: the one server serves them all.
# wine_stop: stops that server and removes the prefix; for an EXIT trap.
#
# wine's loader (Debian's has no preloader) is linked below the address
# of Windows' shared user data, 0x7ffe0000, and the kernel puts its heap at
# random in the gigabyte after it: about one start in a few thousand, the
# heap lies there and wine fails before the program runs ("failed to map
# the shared user data", exit code 1, silent under WINEDEBUG=-all). So
# wine runs with no address randomization (setarch -R), its heap right
# after the loader. Where that is not allowed (a container's seccomp
# filter), a start that fails so, and only so, is run again, up to three
# times, and each is logged and told by wine_stop.

wine_as=()
wine_prefix=""
wine_run=""
wine_start() {
  wine_prefix=$1
  shift
  wine_as=("$@")
  export WINEPREFIX=$wine_prefix WINEDEBUG=-all
  # No Mono or Gecko installer to ask for, no menu entries written.
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=d'
  wine_runner
  if ! "${wine_as[@]}" "$wine_run" wineboot -i </dev/null >"$wine_prefix.log" 2>&1; then
    echo "wine: wineboot -i could not make the prefix $wine_prefix:" >&2
    cat "$wine_prefix.log" >&2
    return 1
  fi
  # wineboot's own server ends a few seconds after it; then the one kept.
  "${wine_as[@]}" wineserver -w
  "${wine_as[@]}" wineserver -p </dev/null >/dev/null 2>&1
  "${wine_as[@]}" "$wine_run" cmd /c exit </dev/null >/dev/null 2>&1
}
# The runner that wine_run names: DIR.run beside the prefix.
wine_runner() {
  wine_run=$wine_prefix.run
  if "${wine_as[@]}" setarch -R true 2>/dev/null; then
    printf '#!/bin/sh\nexec setarch -R wine "$@"\n' >"$wine_run"
  else
    echo "wine: address randomization cannot be turned off here (setarch -R):" \
      "a start that fails to map the shared user data is run again, and told"
    printf '#!/bin/sh\nlog=%q\n' "$wine_prefix.restarts" >"$wine_run"
    cat >>"$wine_run" <<'EOF'
err=$(mktemp) || exit 125
tries=0
while :; do
  code=0
  WINEDEBUG=-all,err+virtual wine "$@" 2>"$err" || code=$?
  if [ $code -eq 1 ] && [ $tries -lt 3 ] &&
    grep -q '^err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data' "$err"; then
    tries=$((tries + 1))
    echo "wine $*: failed to map the shared user data; run again" >>"$log"
    continue
  fi
  cat "$err" >&2
  rm -f "$err"
  exit $code
done
EOF
  fi
  chmod 755 "$wine_run"
}
wine_stop() {
  [ -n "$wine_prefix" ] || return 0
  "${wine_as[@]}" wineserver -k 2>/dev/null || true
  "${wine_as[@]}" wineserver -w 2>/dev/null || true
  if [ -s "$wine_prefix.restarts" ]; then
    echo "wine: $(wc -l <"$wine_prefix.restarts") starts failed to map the shared user data," \
      "and were run again:"
    cat "$wine_prefix.restarts"
  fi
  rm -rf "$wine_prefix" "$wine_prefix.log" "$wine_prefix.run" "$wine_prefix.restarts"
  wine_prefix=""
}
