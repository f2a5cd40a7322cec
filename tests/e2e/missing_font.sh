# Without a font for the text, start-up stops with an error box that names the package to
# install, instead of running with blank text.
source "$(dirname "$0")/lib.sh"
build_sample
# A fontconfig setup that knows no fonts at all.
cat > "$WORK/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$WORK/no-fonts</dir><cachedir>$WORK/font-cache</cachedir></fontconfig>
CONF
mkdir -p "$WORK/no-fonts"
status=0
FONTCONFIG_FILE="$WORK/fonts.conf" run_headless --ticks 5 --trace "$WORK/trace" 2>"$WORK/stderr" || status=$?
[ "$status" = 1 ] || fail "expected exit status 1, got $status"
box=$(trace_kind "$WORK/trace" messagebox)
grep -q 'fonts-ipafont-gothic' <<<"$box" || fail "no error box naming fonts-ipafont-gothic: $box"
grep -q '"icon": "error"' <<<"$box" || fail "the box is not an error box: $box"
grep -q 'fonts-ipafont-gothic' "$WORK/stderr" || fail "standard error does not name the package"
