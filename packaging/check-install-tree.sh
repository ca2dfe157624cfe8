#!/bin/sh
# Installs a build into a scratch root under /usr and checks the tree as the
# desktop reads it: the desktop entry and the metainfo (with the entry it
# launches) pass their validators, the entry starts the program in games/ by
# its full path, the manual page and the changelog are there compressed, and
# the icon it names is in the hicolor theme at every size it claims, each PNG
# as large as its folder says, plus the scalable picture.
#   check-install-tree.sh BUILD_DIR APP_ID
set -eu
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

entry=$usr/share/applications/$id.desktop
# The entry is kept free of hints as well as errors.
notes=$(desktop-file-validate "$entry" 2>&1) && [ -z "$notes" ] || { echo "$notes" >&2; exit 1; }
appstreamcli validate-tree --no-net "$root"

grep -qx "Exec=/usr/games/vorel" "$entry" || { echo "$entry: $(grep ^Exec= "$entry"), not Exec=/usr/games/vorel" >&2; exit 1; }
test -x "$usr/games/vorel"
gzip -t "$usr/share/man/man6/vorel.6.gz"
gzip -t "$usr/share/doc/vorel/changelog.Debian.gz"
grep -qx "Icon=$id" "$entry"
test -s "$usr/share/icons/hicolor/scalable/apps/$id.svg"
pngs=0
for png in "$usr"/share/icons/hicolor/*x*/apps/"$id".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")   # e.g. 48x48
  file -b "$png" | grep -q "^PNG image data, ${size%x*} x ${size#*x}," || {
    echo "$png is not a ${size} PNG: $(file -b "$png")" >&2
    exit 1
  }
  pngs=$((pngs + 1))
done
test "$pngs" -ge 5 || { echo "only $pngs icon sizes installed" >&2; exit 1; }
echo "install tree: entry, metainfo, program and $pngs icon sizes plus scalable"
