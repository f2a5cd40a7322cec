# The install: staged below a DESTDIR as `make install` does it, the tree holds the programs, the
# sample game, the manual pages, documents, desktop entry, icons and AppStream file and nothing
# else; the desktop files pass their validators and the pages render without a warning; the
# installed program plays the installed sample game, read-only, through the player's own folder;
# and `make uninstall` removes every installed file.
source "$(dirname "$0")/lib.sh"
for tool in desktop-file-validate appstreamcli man identify; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (make test installs it)"
done
BUILD=$(cd "$LUME_BIN/.." && pwd)
PREFIX=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD/CMakeCache.txt")
STAGE="$WORK/stage"
ROOT="$STAGE$PREFIX"

# The build's own manifest belongs to a real install, if one was made: it is put back at the end.
[ -f "$BUILD/install_manifest.txt" ] && cp "$BUILD/install_manifest.txt" "$WORK/build-manifest.txt"
restore_manifest() {
  if [ -f "$WORK/build-manifest.txt" ]; then cp "$WORK/build-manifest.txt" "$BUILD/install_manifest.txt"
  else rm -f "$BUILD/install_manifest.txt"; fi
}
trap restore_manifest EXIT
DESTDIR="$STAGE" cmake --install "$BUILD" >"$WORK/install.out" 2>&1 || fail "the install failed: $(cat "$WORK/install.out")"
cp "$BUILD/install_manifest.txt" "$WORK/manifest.txt"
restore_manifest

# --- The tree ------------------------------------------------------------------------------------
ID=org.lume.Lume
{
  printf '%s\n' bin/lume bin/lume-tool share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
    share/man/man1/lume-tool.1 share/man/man6/lume.6
  for size in 16 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$ID.png"; done
  for doc in "$LUME_SOURCE"/README.md "$LUME_SOURCE"/docs/*.md; do echo "share/doc/lume/$(basename "$doc")"; done
  (cd "$BUILD/install-sample/sample" && find . -type f -printf 'share/lume/sample/%P\n')
} | sort >"$WORK/expected.txt"
(cd "$ROOT" && find . -type f -printf '%P\n') | sort >"$WORK/installed.txt"
diff "$WORK/expected.txt" "$WORK/installed.txt" >"$WORK/tree.diff" || fail "the installed files differ: $(cat "$WORK/tree.diff")"
sed "s|^$PREFIX/||" "$WORK/manifest.txt" | sort | diff - "$WORK/installed.txt" >/dev/null ||
  fail "the manifest does not list exactly the installed files"
grep -q 'share/lume/sample/sin.dat$' "$WORK/installed.txt" || fail "the sample game has no sin.dat"
[ -x "$ROOT/share/lume/sample/play.bin" ] || fail "the sample's movie player is not executable"
for size in 16 32 48 64 128 256; do
  [ "$(identify -format '%wx%h' "$ROOT/share/icons/hicolor/${size}x$size/apps/$ID.png")" = "${size}x$size" ] ||
    fail "the ${size}x$size icon has another size"
done

# --- The desktop files and manual pages ----------------------------------------------------------
desktop-file-validate "$ROOT/share/applications/$ID.desktop" >"$WORK/desktop.out" 2>&1 ||
  fail "desktop-file-validate: $(cat "$WORK/desktop.out")"
[ ! -s "$WORK/desktop.out" ] || fail "desktop-file-validate: $(cat "$WORK/desktop.out")"
grep -qx "Exec=\"$PREFIX/bin/lume\" \"$PREFIX/share/lume/sample\"" "$ROOT/share/applications/$ID.desktop" ||
  fail "the desktop entry does not start the installed sample: $(grep Exec "$ROOT/share/applications/$ID.desktop")"
appstreamcli validate --no-net "$ROOT/share/metainfo/$ID.metainfo.xml" >"$WORK/appstream.out" 2>&1 ||
  fail "appstreamcli validate: $(cat "$WORK/appstream.out")"
for page in man1/lume-tool.1 man6/lume.6; do
  MANWIDTH=80 man --warnings -l "$ROOT/share/man/$page" 2>"$WORK/man.err" >"$WORK/man.out" || fail "man $page failed"
  [ ! -s "$WORK/man.err" ] || fail "man $page warns: $(cat "$WORK/man.err")"
  grep -q EXAMPLES "$WORK/man.out" || fail "man $page rendered no EXAMPLES"
done

# --- The installed program plays the installed sample, which it cannot write --------------------
# As root, permissions do not stop a write: the game then runs as another user.
PLAYER_HOME="$WORK/home"
mkdir -p "$PLAYER_HOME"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$PLAYER_HOME"
  chmod o+rx "$WORK" "$LUME_WORK" "$STAGE"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$ROOT/share/lume/sample"
  trap 'chmod -R u+w "$ROOT/share/lume/sample"; restore_manifest' EXIT
fi
(cd "$ROOT" && find share/lume -printf '%P %s %T@\n' | sort) >"$WORK/sample-before.txt"
env HOME="$PLAYER_HOME" XDG_DATA_HOME="$PLAYER_HOME/data" "${as_player[@]}" "$ROOT/bin/lume" --headless --seed 1 \
  --ticks 120 --state "$PLAYER_HOME/state.json" "$ROOT/share/lume/sample" >"$WORK/play.out" 2>&1 ||
  fail "the installed game exited with $?: $(cat "$WORK/play.out")"
grep -q "saves and settings go to $PLAYER_HOME/data/lume/sample-" "$WORK/play.out" ||
  fail "the per-user folder was not announced: $(cat "$WORK/play.out")"
[ "$(json_value "$PLAYER_HOME/state.json" 's["TickCounter"] > 0')" = True ] || fail "the installed game did not run"
(cd "$ROOT" && find share/lume -printf '%P %s %T@\n' | sort) | diff "$WORK/sample-before.txt" - >/dev/null ||
  fail "the installed game folder was written"

# --- Uninstall -----------------------------------------------------------------------------------
[ "$(id -u)" = 0 ] || chmod -R u+w "$ROOT/share/lume/sample"
make -s -C "$LUME_SOURCE" uninstall MANIFEST="$WORK/manifest.txt" DESTDIR="$STAGE" >"$WORK/uninstall.out" 2>&1 ||
  fail "make uninstall failed: $(cat "$WORK/uninstall.out")"
left=$(find "$STAGE" -type f)
[ -z "$left" ] || fail "make uninstall left files: $left"
[ ! -e "$ROOT/share/lume" ] && [ ! -e "$ROOT/share/doc/lume" ] || fail "make uninstall left lume's own folders"
echo "ok"
