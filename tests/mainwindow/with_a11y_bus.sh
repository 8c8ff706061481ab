#!/usr/bin/env bash
# Runs a command in a virtual X display of its own, with a private session bus
# on which the accessibility bus already runs: Qt's bridge to assistive
# technology joins only a bus that is up when the program starts.
#   with_a11y_bus.sh COMMAND [ARGUMENT...]
set -u
if [ "${1:-}" != "--inside" ]; then
  for tool in xvfb-run xauth dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null ||
      { echo "with_a11y_bus: missing $tool; scripts/deps.sh installs it" >&2; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" dbus-run-session -- "$0" --inside "$@"
fi
shift
for attempt in 1 2 3 4 5; do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
       org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    exec "$@"
  fi
  sleep 1
done
echo "with_a11y_bus: the accessibility bus did not start" >&2
exit 1
