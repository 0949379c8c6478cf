#!/usr/bin/env bash
# Installs into a temporary prefix and starts the installed game from another working folder:
# it must find its assets beside its prefix.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vesk bin/vesk-replay; do
    [ -x "$prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
[ -d "$prefix/share/vesk" ] || { echo "FAIL: no assets in share/vesk"; exit 1; }
if [ -d "$build/../assets" ] && [ -n "$(ls -A "$build/../assets")" ]; then
    diff -rq "$(realpath "$build/../assets")" "$prefix/share/vesk" >/dev/null ||
        { echo "FAIL: installed assets differ from the sources"; exit 1; }
fi

# From a folder that has nothing to do with the game, the window test's checks hold too,
# "no missing asset" among them.
cd /
bash "$here/window_test.sh" "$prefix/bin/vesk" / "$prefix/share/vesk"
echo "install test passed"
