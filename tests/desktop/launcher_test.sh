#!/usr/bin/env bash
# launcher_test.sh BUILD_DIR: the installed menu entry, started the way a
# desktop starts it (gio launch), runs the installed viewer: with no file it
# opens the "Open Bitmap" dialog over a window that carries our 48 px icon and
# the window class the entry names, and cancelling ends the program; with a
# file (as "Open With" passes it) the picture opens without the dialog.
# Needs an X server: run it under tests/with-xvfb.
set -uo pipefail

build=$1
# shellcheck source=tests/desktop/temporary_install.sh
source "$(dirname "$0")/temporary_install.sh"
install_into_temporary_prefix "$build"

entry="$prefix/share/applications/texcube.desktop"
sample="$PWD/samples/texcube.bmp"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The session's PATH after an install into the prefix.
launch() { PATH="$prefix/bin:$PATH" gio launch "$entry" "$@"; }
property() { xprop -notype -id "$1" "$2" | sed 's/^[^=]*= *//'; }
window_pid() { property "$1" _NET_WM_PID; }
wait_for_exit() {
  local pid=$1 i
  for i in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
running=()
stop_all() {
  local pid
  for pid in "${running[@]}"; do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$prefix/bin/texcube" ] && kill "$pid"
  done
  _remove_temporary_install
}
trap stop_all EXIT

# ---- from the menu: the dialog, over a window that is ours ----
launch || fail "gio launch $entry failed"
dialog=$(timeout 10 xdotool search --sync --name '^Open Bitmap$' | head -n 1)
if [ -z "$dialog" ]; then
  fail "no \"Open Bitmap\" dialog within 10 s of launching the menu entry"
else
  viewer=$(property "$dialog" WM_TRANSIENT_FOR | sed 's/.*# *//')
  pid=$(window_pid "$viewer")
  running+=("$pid")
  [ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/texcube" ] ||
    fail "the dialog belongs to $(readlink "/proc/$pid/exe"), not the installed texcube"
  [ "$(property "$viewer" WM_NAME)" = '"texcube"' ] || fail "the dialog is not over the texcube window"
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [[ "$(property "$viewer" WM_CLASS)" == *"\"$wm_class\""* ]] ||
    fail "window class $(property "$viewer" WM_CLASS) does not match StartupWMClass=$wm_class"
  icon=$(xprop -notype -id "$viewer" -f _NET_WM_ICON 32c _NET_WM_ICON)
  values=$(tr -cd ',' <<<"$icon" | wc -c)
  [[ "$icon" == *"= 48, 48, "* ]] && [ "$values" -eq $((2 + 48 * 48 - 1)) ] ||
    fail "the window icon is not one 48 x 48 picture: ${icon:0:60}"

  xdotool windowfocus --sync "$dialog" key Escape
  wait_for_exit "$pid" || fail "texcube still runs 5 s after the dialog was cancelled"
fi

# ---- "Open With": the file is opened straight away ----
launch "$sample" || fail "gio launch $entry $sample failed"
viewer=
for _ in $(seq 100); do
  for window in $(xdotool search --name '^texcube$' 2>/dev/null); do
    pid=$(window_pid "$window" 2>/dev/null) || continue
    [ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/texcube" ] && viewer=$window && break 2
  done
  sleep 0.1
done
if [ -z "$viewer" ]; then
  fail "no texcube window within 10 s of opening $sample through the menu entry"
else
  running+=("$pid")
  [[ "$(tr '\0' ' ' <"/proc/$pid/cmdline")" == *"$sample"* ]] ||
    fail "the entry did not pass $sample to texcube"
  sleep 1
  if xdotool search --name '^Open Bitmap$' >/dev/null 2>&1; then
    fail "the dialog opened although the entry passed a readable file"
  fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "the menu entry opens the installed viewer, with its dialog and with a file"
