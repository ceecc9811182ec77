# Sourced by the desktop tests. install_into_temporary_prefix BUILD_DIR runs
# `cmake --install BUILD_DIR` into a fresh prefix, the way the README tells a
# user to, sets $prefix to it, and removes it again when the shell exits.
# Whatever the tests run from there gets a fresh HOME beside the prefix (with
# XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME inside it), so GTK's and
# FLTK's saved settings of the tester neither change a result nor get changed.
# cmake --install rewrites the build's install manifest, and the README's
# uninstall reads that file, so the user's own copy is put back afterwards.

install_into_temporary_prefix() {
  local build=$1 log
  _root=$(mktemp -d)
  prefix=$_root/prefix
  export HOME=$_root/home XDG_CONFIG_HOME=$_root/home/.config
  export XDG_DATA_HOME=$_root/home/.local/share XDG_CACHE_HOME=$_root/home/.cache
  mkdir -p "$prefix" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  _manifest="$build/install_manifest.txt"
  _saved_manifest=
  if [ -f "$_manifest" ]; then
    _saved_manifest=$(mktemp)
    cp "$_manifest" "$_saved_manifest"
  fi
  trap _remove_temporary_install EXIT
  if ! log=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
    echo "$log" >&2
    echo "FAIL: cmake --install $build --prefix $prefix" >&2
    exit 1
  fi
}

_remove_temporary_install() {
  rm -rf "$_root"
  if [ -n "$_saved_manifest" ]; then
    mv "$_saved_manifest" "$_manifest"
  else
    rm -f "$_manifest"
  fi
}
