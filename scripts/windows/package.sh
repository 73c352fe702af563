#!/usr/bin/env bash
# Makes the Windows installer (build-windows/guest-screen-<version>-setup.exe) and tries it under wine64 in a
# fresh Wine prefix: silent install with settings, the installed program's first frame, the logon entry,
# a second start handing over its command line, silent uninstall leaving nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=$PWD/${WINDOWS_BUILD_DIR:-build-windows}
WINE=/usr/lib/wine/wine64
(cd "$BUILD_DIR" && cpack -G NSIS >/dev/null)
setup=$(ls "$BUILD_DIR"/guest-screen-*-setup.exe)
echo "Installer: $(basename "$setup"), $(stat -c %s "$setup") bytes"

export WINEPREFIX=$BUILD_DIR/wine-install-test WINEDEBUG=-all
rm -rf "$WINEPREFIX"
"$WINE" wineboot -i >/dev/null 2>&1
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
fail() { echo "installer test: $*" >&2; exit 1; }
run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
dir="$WINEPREFIX/drive_c/Program Files/guest-screen"

# Through cmd, so the installer gets the command line exactly as typed.
line="guest-screen-setup.exe /S /TERMINALS=http://127.0.0.1:8711/ /WINDOW=1280x800"
echo "> $line"
cp "$setup" "$WINEPREFIX/drive_c/guest-screen-setup.exe"
printf 'cd /d C:\\\r\nstart /wait "" %s\r\n' "$line" > "$WINEPREFIX/drive_c/install.bat"
"$WINE" cmd /c 'C:\install.bat' >/dev/null
[ -x "$dir/bin/guest-screen.exe" ] || fail "no $dir/bin/guest-screen.exe"
echo "installed: $(find "$dir" -type f | wc -l) files, $(du -sh "$dir" | cut -f1)"
echo "guest-screen.ini:"; sed 's/^/  /' "$dir/bin/guest-screen.ini"
"$WINE" reg query "$run_key" /v guest-screen | tr -d '\r' | grep guest-screen || fail "no logon entry"
find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" -iname "*.lnk" -printf "start menu: %P\n"

# Started as the logon entry would, offscreen: it says when its first frame is drawn. A second start
# hands its command line over and ends.
home=$(mktemp -d)
export WINEQT_QPA_PLATFORM=offscreen GUEST_SCREEN_HOME="Z:$home"
"$WINE" "$dir/bin/guest-screen.exe" > "$home/first.txt" 2>&1 &
first=$!
for _ in $(seq 120); do grep -aq "Первый кадр" "$home/first.txt" && break; sleep 0.5; done
grep -a "Первый кадр" "$home/first.txt" | tr -d '\r' || fail "the installed program drew no frame: $(tail -5 "$home/first.txt")"
"$WINE" "$dir/bin/guest-screen.exe" '{"terminal_info":' '{}}' 2>&1 | tr -d '\r'
kill "$first"; wait "$first" 2>/dev/null || true
unset WINEQT_QPA_PLATFORM GUEST_SCREEN_HOME
rm -rf "$home"

echo "> Uninstall.exe /S"
"$WINE" "$dir/Uninstall.exe" /S
for _ in $(seq 60); do [ -e "$dir" ] || break; sleep 0.5; done # the uninstaller finishes from a copy of itself
[ ! -e "$dir" ] || fail "left behind: $(find "$dir")"
! "$WINE" reg query "$run_key" /v guest-screen >/dev/null 2>&1 || fail "the logon entry is still there"
menu=$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" -iname "*guest*")
[ -z "$menu" ] || fail "left in the Start menu: $menu"
echo "uninstalled: no files, no logon entry, no Start-menu entry"
