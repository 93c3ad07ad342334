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
# settings every run takes.
# wine_stop: stops that server and removes the prefix; for an EXIT trap.

wine_as=()
wine_prefix=""
wine_start() {
  wine_prefix=$1
  shift
  wine_as=("$@")
  export WINEPREFIX=$wine_prefix WINEDEBUG=-all
  # No Mono or Gecko installer to ask for, no menu entries written.
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=d'
  if ! "${wine_as[@]}" wineboot -i </dev/null >"$wine_prefix.log" 2>&1; then
    echo "wine: wineboot -i could not make the prefix $wine_prefix:" >&2
    cat "$wine_prefix.log" >&2
    return 1
  fi
  # wineboot's own server ends a few seconds after it; then the one kept.
  "${wine_as[@]}" wineserver -w
  "${wine_as[@]}" wineserver -p </dev/null >/dev/null 2>&1
  "${wine_as[@]}" wine cmd /c exit </dev/null >/dev/null 2>&1
}
wine_stop() {
  [ -n "$wine_prefix" ] || return 0
  "${wine_as[@]}" wineserver -k 2>/dev/null || true
  "${wine_as[@]}" wineserver -w 2>/dev/null || true
  rm -rf "$wine_prefix" "$wine_prefix.log"
  wine_prefix=""
}
