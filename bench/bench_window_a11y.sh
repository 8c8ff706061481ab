#!/usr/bin/env bash
# bench_window in a virtual X screen with a session bus and the accessibility
# bus, first with Qt's accessibility bridge active and a listener registered
# for every event (as a screen reader registers: the bridge sends only what
# someone listens for), then on the same screen without the bridge, so the
# two sets of figures compare. bench_window says in each run whether the
# bridge was active, and refuses to measure the first one without it.
#
#   bench/bench_window_a11y.sh [items [edit]]      (bench_window's arguments)
#
# BENCH_WINDOW names the program (default: build-release/bench_window).
# Needs xvfb, xauth, dbus, at-spi2-core and python3-pyatspi (scripts/deps.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${BENCH_WINDOW:-$here/../build-release/bench_window}
[ -x "$bench" ] || { echo "no $bench: build bench_window, or set BENCH_WINDOW" >&2; exit 1; }

if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" --inside "$@"
fi
shift

# Qt's bridge looks for an accessibility bus already running: start it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
# Debian's interpreter, which has the accessibility module.
/usr/bin/python3 - <<'EOF' &
import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "object:", "focus:", "window:")
pyatspi.Registry.start()
EOF
listener=$!
trap 'kill "$listener" 2>/dev/null || true' EXIT
sleep 2 # the listener registers with the accessibility bus first

echo "== with the accessibility bridge"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" --accessible "$@"
echo "== without it"
env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_QPA_PLATFORM=xcb "$bench" "$@"
