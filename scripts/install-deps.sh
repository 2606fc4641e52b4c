#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Fast when everything is already there: apt is only touched for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsqlite3-dev libssl-dev nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev openssl
  libcli11-dev libpng-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libbox2d-dev
  fonts-noto-cjk xvfb xauth xdotool chrony
  python3  # the content generators, and the test that reruns them
  gnuplot-nox  # the progress bot's plot
  libpq-dev postgresql  # the games server's PostgreSQL store and its tests
  nginx sslscan wrk  # the server behind a front, its TLS scan, its load figures
  dpkg-dev fakeroot lintian desktop-file-utils appstream  # the package and its checks
  chromium  # the server's web pages, tested in a real browser
  clang libclang-rt-14-dev  # the fuzz targets (libFuzzer), built and run by the tests
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

echo "installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
# chrony and PostgreSQL start system daemons on install; the tests run their own (a
# time server on loopback, a PostgreSQL cluster in a temporary folder).
if command -v systemctl >/dev/null 2>&1; then
  "${as_root[@]}" systemctl disable --now chrony >/dev/null 2>&1 || true
  "${as_root[@]}" systemctl disable --now postgresql >/dev/null 2>&1 || true
  "${as_root[@]}" systemctl disable --now nginx >/dev/null 2>&1 || true
fi
# Without systemd (a container) the package's cluster may still have been started.
if command -v pg_ctlcluster >/dev/null 2>&1 && command -v pg_lsclusters >/dev/null 2>&1; then
  pg_lsclusters --no-header 2>/dev/null | while read -r version name _; do
    "${as_root[@]}" pg_ctlcluster "$version" "$name" stop >/dev/null 2>&1 || true
  done
fi
# nginx's package may start its own daemon on port 80; the tests run theirs on loopback.
if [ -f /run/nginx.pid ] && command -v nginx >/dev/null 2>&1; then
  "${as_root[@]}" nginx -s quit >/dev/null 2>&1 || true
fi
