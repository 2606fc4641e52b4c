#!/bin/sh
# The Debian package of this build: made by cpack from the binaries already built (the
# sanitizer build under ctest: a release build here would take minutes), checked with
# dpkg-deb, lintian, desktop-file-validate and appstreamcli, unpacked into a temporary root,
# and the unpacked game run headless on its installed content.
# usage: check_package.sh BUILD_DIR
set -eu
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps fakeroot lintian desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# gzip: the package's own xz is several times slower and checks nothing more.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/dawnforge_*.deb)
[ -f "$deb" ] || fail "no dawnforge package in $work/out"

info=$(dpkg-deb --info "$deb")
for field in "Package: dawnforge" "Section: games" "Depends:.*libsdl2-2.0-0" \
  "Depends:.*libsdl2-mixer" "Depends:.*fonts-noto-cjk"; do
  echo "$info" | grep -q "$field" || fail "control has no '$field'"
done
contents=$(dpkg-deb --contents "$deb")
for path in usr/games/dawnforge usr/lib/games/dawnforge/dawnforge-desktop.so \
  usr/share/dawnforge/content/tables/csv_Weapon.csv \
  usr/share/applications/org.dawnforge.Dawnforge.desktop \
  usr/share/metainfo/org.dawnforge.Dawnforge.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/org.dawnforge.Dawnforge.png \
  usr/share/icons/hicolor/256x256/apps/org.dawnforge.Dawnforge.png \
  usr/share/man/man6/dawnforge.6.gz usr/share/doc/dawnforge/copyright \
  usr/share/doc/dawnforge/changelog.gz; do
  echo "$contents" | grep -q " \./$path\$" || fail "the package has no /$path"
done
# The games server, when the build has it, comes in a package of its own.
for server in "$work"/out/dawnforge-server_*.deb; do
  [ -f "$server" ] || continue
  server_contents=$(dpkg-deb --contents "$server")
  for path in usr/bin/dawnforge-server usr/share/doc/dawnforge-server/copyright \
    usr/share/doc/dawnforge-server/changelog.gz usr/share/man/man8/dawnforge-server.8.gz \
    lib/systemd/system/dawnforge-server.service etc/default/dawnforge-server \
    usr/share/doc/dawnforge-server/examples/nginx.conf; do
    echo "$server_contents" | grep -q " \./$path\$" || fail "dawnforge-server has no /$path"
  done
  echo "$contents" | grep -q "dawnforge-server" && fail "the game's package holds the server"
  # Its system user and state folder are made on install; its settings are a conffile.
  server_control=$work/server-control
  dpkg-deb --control "$server" "$server_control"
  grep -q "adduser --system" "$server_control/postinst" || fail "postinst makes no system user"
  grep -q "/var/lib/dawnforge" "$server_control/postinst" || fail "postinst makes no state folder"
  grep -qx "/etc/default/dawnforge-server" "$server_control/conffiles" ||
    fail "/etc/default/dawnforge-server is not a conffile"
  dpkg-deb --info "$server" | grep -q "Depends:.*adduser" || fail "dawnforge-server needs adduser"
  # The unit is sandboxed: systemd's own rating of it stays low (0 is best, 10 worst).
  if command -v systemd-analyze >/dev/null 2>&1; then
    server_root=$work/server-root
    dpkg-deb -x "$server" "$server_root"
    unit=$server_root/lib/systemd/system/dawnforge-server.service
    systemd-analyze security --offline=true --threshold=20 "$unit" >"$work/unit.log" 2>&1 ||
      { cat "$work/unit.log"; fail "the unit is not sandboxed enough"; }
    tail -1 "$work/unit.log"
    MANWIDTH=80 man --warnings -l "$server_root/usr/share/man/man8/dawnforge-server.8.gz" \
      2>"$work/man.log" >/dev/null
    [ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "the manual page has warnings"; }
  fi
done

# Errors and warnings fail; the rest is shown.
lintian --fail-on error --tag-display-limit 0 "$work"/out/*.deb 2>&1 |
  grep -v "root privileges" >"$work/lintian.log" || true
if grep -q "^[EW]: " "$work/lintian.log"; then
  cat "$work/lintian.log"
  fail "lintian"
fi
cat "$work/lintian.log"

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.dawnforge.Dawnforge.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.dawnforge.Dawnforge.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "appstreamcli validate"; }

# The installed game, moved away from its build tree, finds the content installed beside it.
export ASAN_OPTIONS=detect_leaks=0
game=$root/usr/games/dawnforge
# The manual page names every command and every option of the game's help.
page=$(gzip -dc "$root/usr/share/man/man6/dawnforge.6.gz" | sed 's/\\-/-/g')
for word in $("$game" --help | sed -n '/^Commands:/,$s/^  \([a-z-]*\) .*/\1/p') \
  $("$game" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
  echo "$page" | grep -q -- "$word" || fail "dawnforge.6 does not name $word"
done
"$game" check-content || fail "check-content on the installed content"
"$game" --data-dir "$work/data" --headless --seconds 3 >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; fail "the installed game did not run"; }
# And in a window, when there is an X server to be had: the window's module is loaded from
# beside the installed binary, and the lobby is drawn and saved as a picture.
if command -v Xvfb >/dev/null 2>&1; then
  n=$((200 + $$ % 500))
  while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  display=:$n
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  i=0
  while [ ! -e "/tmp/.X11-unix/X${display#:}" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
  DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$game" \
    --data-dir "$work/data-window" --screenshot "$work/window.png" --screenshot-at 6 \
    >"$work/window.log" 2>&1 ||
    { kill $xvfb; cat "$work/window.log"; fail "the installed game did not open a window"; }
  kill $xvfb
  [ -s "$work/window.png" ] ||
    { cat "$work/window.log"; fail "the installed game's window drew nothing"; }
fi
# A flaw put into the installed copy is found there, not in the source tree.
printf 'x,y\n' >>"$root/usr/share/dawnforge/content/tables/csv_Weapon.csv"
if "$game" check-content >"$work/broken.log" 2>&1; then fail "a broken installed table passed"; fi
grep -q "$root/usr/share/dawnforge/content" "$work/broken.log" ||
  { cat "$work/broken.log"; fail "check-content did not read the installed content"; }
echo "package ok: $(basename "$deb")"
