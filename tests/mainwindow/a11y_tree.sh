#!/usr/bin/env bash
# Runs a11y_tree.py in a virtual X display of its own with a private session
# bus, on which the accessibility bus and its registry start on demand.
#   a11y_tree.sh QUILLNEST A11Y_REFERENCE
# A run whose display, buses or programs do not come up (exit 3) is tried
# again; a failed check is not.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -eq 2 ] || { echo "usage: $0 QUILLNEST A11Y_REFERENCE" >&2; exit 2; }

missing=()
for tool in xvfb-run xauth dbus-run-session dbus-daemon /usr/libexec/at-spi-bus-launcher \
            /usr/libexec/at-spi2-registryd /usr/bin/python3; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
if [ ${#missing[@]} -gt 0 ]; then
  echo "a11y_tree: missing ${missing[*]}; scripts/deps.sh installs them" >&2
  exit 1
fi

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
for attempt in 1 2 3; do
  # The Python of the system, which has the bindings (not one of a virtual environment).
  XDG_RUNTIME_DIR="$runtime" timeout --kill-after=10 150 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- /usr/bin/python3 "$here/a11y_tree.py" "$1" "$2"
  status=$?
  [ $status -eq 3 ] || [ $status -eq 124 ] || exit $status
  echo "a11y_tree: attempt $attempt did not get its display, buses or programs up (exit $status)" >&2
  sleep 2
done
exit 1
