#!/usr/bin/env bash
# install_test.sh BUILD_DIR VERSION: installs BUILD_DIR into a fresh prefix, the
# way the README tells a user to, and checks what the desktop relies on: every
# file in its place and nothing else, a launcher that validates, points at an
# installed program and icon and lists types the MIME database knows, manual
# pages that format without warnings and cover every option the programs
# list, and an installed viewer that answers --version without a display.
set -uo pipefail

build=$1
version=$2
# shellcheck source=tests/desktop/temporary_install.sh
source "$(dirname "$0")/temporary_install.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

install_into_temporary_prefix "$build"

icon_sizes=(16 32 48 128 256)
expected=(
  bin/texcube
  bin/texcube-convert
  share/applications/texcube.desktop
  share/man/man1/texcube.1
  share/man/man1/texcube-convert.1
)
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/texcube.png")
done

# ---- every file in its place, and nothing we did not mean to install ----
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for program in bin/texcube bin/texcube-convert; do
  [ -x "$prefix/$program" ] || fail "not executable: $program"
done
while IFS= read -r file; do
  file=${file#"$prefix"/}
  printf '%s\n' "${expected[@]}" | grep -qxF "$file" || fail "installed but not expected: $file"
done < <(find "$prefix" -type f -o -type l)

# ---- icons: PNGs whose size is the one their folder promises ----
for size in "${icon_sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/texcube.png"
  [ -f "$icon" ] || continue
  signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "not a PNG: $icon"
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height, not $size x $size"
done

# ---- the launcher ----
desktop="$prefix/share/applications/texcube.desktop"
if [ -f "$desktop" ]; then
  # desktop-file-validate prints hints as well as errors; a clean file prints nothing.
  if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
  fi
  entry() { sed -n "s/^$1=//p" "$desktop"; }
  exec_line=$(entry Exec)
  [ "$exec_line" = "texcube %f" ] || fail "Exec is '$exec_line', not 'texcube %f'"
  [ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec names ${exec_line%% *}, which is not in bin/"
  icon_name=$(entry Icon)
  [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] ||
    fail "Icon=$icon_name is not an installed icon"
  mime=$(entry MimeType)
  for type in image/bmp image/x-bmp image/x-ms-bmp image/png image/jpeg image/webp image/x-tga image/x-targa \
    image/gif image/tiff image/x-exr image/x-dds image/ktx image/ktx2; do
    [[ ";$mime" == *";$type;"* ]] || fail "MimeType lacks $type"
  done
  # A type the desktop's MIME database does not know (a misspelling, a name
  # only some other system uses) matches no file; the database names types
  # and aliases case-blind.
  database=/usr/share/mime/packages/freedesktop.org.xml
  if [ -f "$database" ]; then
    known=$(grep -oE '<(mime-type|alias) type="[^"]+"' "$database" | sed 's/.*type="//; s/"$//')
    for type in ${mime//;/ }; do
      grep -qixF "$type" <<<"$known" || fail "MimeType lists $type, which $database does not define"
    done
  fi
fi

# ---- the programs, installed, with no display to lean on ----
headless() { env -u DISPLAY -u WAYLAND_DISPLAY "$@"; }
viewer="$prefix/bin/texcube"
converter="$prefix/bin/texcube-convert"
if [ -x "$viewer" ]; then
  if ! version_text=$(headless "$viewer" --version 2>&1); then
    fail "texcube --version failed without a display: $version_text"
  elif [[ "$version_text" != *"$version"* ]]; then
    fail "texcube --version says '$version_text', not version $version"
  fi
fi

# ---- manual pages: clean formatting, and every listed option explained ----
check_page() {
  local program=$1 page=$2 warnings rendered options option
  [ -f "$page" ] || return
  if ! warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
    [ -n "$warnings" ]; then
    fail "man --warnings -l $page: $warnings"
  fi
  # lexgrog reads the NAME line the way mandb does for whatis and apropos.
  [[ "$(lexgrog "$page")" == *": \"$(basename "$program") - "* ]] ||
    fail "$page has no whatis entry for $(basename "$program")"
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  [ -x "$program" ] || return
  if ! options=$(headless "$program" --help 2>&1); then
    fail "$program --help failed without a display"
    return
  fi
  for option in $(grep -oE '(^|[[:space:][])--?[a-z][a-z-]*' <<<"$options" | tr -d ' \t['); do
    grep -qF -- "$option" <<<"$rendered" || fail "$page does not explain $option from --help"
  done
}
check_page "$viewer" "$prefix/share/man/man1/texcube.1"
check_page "$converter" "$prefix/share/man/man1/texcube-convert.1"

if [ "$failures" -ne 0 ]; then
  echo "$failures install check(s) failed" >&2
  exit 1
fi
echo "installed into a temporary prefix and checked: ${#expected[@]} files"
