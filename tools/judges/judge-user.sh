# shellcheck shell=bash
# Sourced by the run-* scripts: the unprivileged user a judge's steps run
# as. Run as root, a script drops to JUDGE_USER (default nobody) for every
# step a judge runs as its own user, since root reads, writes and changes
# files that the judge's user cannot; run as another user, the steps run
# as that user. Needs setpriv (util-linux) under root.
if [ "$(id -u)" -eq 0 ]; then
  judge_user=${JUDGE_USER:-nobody}
  judge_group=$(id -gn "$judge_user")
else
  judge_user=$(id -un)
  judge_group=$(id -gn)
fi

# as_judge COMMAND...: COMMAND as the judge's user.
as_judge() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid="$judge_user" --regid="$judge_group" --clear-groups -- "$@"
  else
    "$@"
  fi
}

# judge_owns PATH...: gives PATH and everything under it to the judge's user.
judge_owns() {
  [ "$(id -u)" -ne 0 ] || chown -R "$judge_user:$judge_group" "$@"
}

# judge_python PYTHON DIR: makes `python` in DIR/bin run PYTHON for
# as_judge_python. A Python under a directory the judge's user cannot
# enter (pyenv's under /root) is bind-mounted at DIR/prefix in a mount
# namespace of each run's own, its library found there.
judge_python() {
  local python=$1 dir=$2 prefix executable
  mkdir -p "$dir/bin"
  judge_python_mount=()
  if as_judge env "$python" -c "" 2>/dev/null; then
    printf '#!/bin/sh\nexec %q "$@"\n' "$python" >"$dir/bin/python"
  else
    prefix=$("$python" -c 'import sys; print(sys.base_prefix)')
    executable=$("$python" -c 'import os, sys; print(os.path.realpath(sys.executable))')
    mkdir -p "$dir/prefix"
    printf '#!/bin/sh\nLD_LIBRARY_PATH=%q exec %q "$@"\n' "$dir/prefix/lib" \
      "$dir/prefix/${executable#"$prefix"/}" >"$dir/bin/python"
    judge_python_mount=("$prefix" "$dir/prefix")
  fi
  chmod 755 "$dir" "$dir/bin" "$dir/bin/python"
  judge_python_bin=$dir/bin
}

# as_judge_python COMMAND...: COMMAND as the judge's user, with the Python
# of judge_python first in PATH as `python`.
as_judge_python() {
  if [ ${#judge_python_mount[@]} -eq 0 ]; then
    as_judge env PATH="$judge_python_bin:$PATH" "$@"
  else
    unshare -m sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "${judge_python_mount[@]}" \
      setpriv --reuid="$judge_user" --regid="$judge_group" --clear-groups -- \
      env PATH="$judge_python_bin:$PATH" "$@"
  fi
}
