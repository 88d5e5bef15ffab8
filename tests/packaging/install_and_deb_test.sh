#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree, then makes the Debian package
# with CPack and checks its control data, its contents and what lintian says about it.
# Usage: install_and_deb_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail

build_dir="$1"
app_id="$2"
version="$3"
comment_ru='Программа предназначена для тех, кому надоело решать и хочется списывать :-)'

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# check_contains WHAT TEXT PATTERN: the extended regular expression matches a line of TEXT.
check_contains() {
    if ! grep -Eq -- "$3" <<<"$2"; then
        fail "$1: no line matches /$3/"
    fi
}

for tool in appstreamcli desktop-file-validate dpkg-deb dpkg-shlibdeps file lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (scripts/setup installs it)" >&2
        exit 1
    fi
done

# --- cmake --install -----------------------------------------------------------------------
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log"

expected=(
    "bin/morvela"
    "lib/morvela/modules/libmorvela_notebook.so"
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/32x32/apps/$app_id.png"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    "share/man/man1/morvela.1.gz"
    "share/doc/morvela/copyright"
    "share/doc/morvela/changelog.gz"
)
installed="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
wanted="$(printf '%s\n' "${expected[@]}" | sort)"
if [ "$installed" != "$wanted" ]; then
    fail "installed files differ from the expected list:"
    diff <(echo "$wanted") <(echo "$installed") >&2 || true
fi

[ -x "$prefix/bin/morvela" ] || fail "bin/morvela is not executable"
check_contains "bin/morvela" "$(file -b "$prefix/bin/morvela")" '^ELF .* executable'
check_contains "lib/morvela/modules/libmorvela_notebook.so" \
    "$(file -b "$prefix/lib/morvela/modules/libmorvela_notebook.so")" '^ELF .* shared object'

# The installed program finds its module beside it and writes a page with no display.
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/morvela" \
    --solve "x^2 - 4 = 0" --pdf "$work/installed.pdf" >"$work/installed.log" 2>&1; then
    cat "$work/installed.log" >&2
    fail "the installed program did not write a page"
elif [ "$(head -c 5 "$work/installed.pdf")" != "%PDF-" ]; then
    fail "the installed program's page is not a PDF"
fi
icons="$prefix/share/icons/hicolor"
check_contains "32x32 icon" "$(file -b "$icons/32x32/apps/$app_id.png")" '^PNG image data, 32 x 32,'
check_contains "scalable icon" "$(file -b "$icons/scalable/apps/$app_id.svg")" \
    '^SVG Scalable Vector Graphics image'
check_contains "manual page" "$(file -b "$prefix/share/man/man1/morvela.1.gz")" \
    '^gzip compressed data, max compression'

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the installed entry"
desktop_text="$(cat "$desktop")"
check_contains "desktop entry" "$desktop_text" '^Name=Morvela$'
check_contains "desktop entry" "$desktop_text" '^Name\[ru\]=.+'
check_contains "desktop entry" "$desktop_text" '^Comment=.+'
comment_pattern="$(sed 's/[][()*.?+^$|\\]/\\&/g' <<<"$comment_ru")"
check_contains "desktop entry" "$desktop_text" "^Comment\\[ru\\]=$comment_pattern\$"
check_contains "desktop entry" "$desktop_text" '^Categories=Education;Math;$'
check_contains "desktop entry" "$desktop_text" "^Icon=$app_id\$"
check_contains "desktop entry" "$desktop_text" '^Exec=morvela$'
# Its second action opens the notebook straight away, where any equation or inequality is solved.
check_contains "desktop entry" "$desktop_text" '^Actions=notebook;$'
check_contains "desktop entry" "$desktop_text" '^\[Desktop Action notebook\]$'
check_contains "desktop entry" "$desktop_text" '^Name\[ru\]=Тетрадь: любое уравнение или неравенство$'
check_contains "desktop entry" "$desktop_text" '^Exec=morvela --notebook$'

# The metadata, the desktop entry it launches and the icons, checked together as installed.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree rejects the tree"

# --- cpack -G DEB --------------------------------------------------------------------------
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1
then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
    exit 1
fi
shopt -s nullglob
debs=("$work/cpack"/*.deb)
if [ "${#debs[@]}" -ne 1 ]; then
    fail "expected one .deb, found ${#debs[@]}"
    exit 1
fi
deb="${debs[0]}"
arch="$(dpkg --print-architecture)"
if [ "$(basename "$deb")" != "morvela_${version}_${arch}.deb" ]; then
    fail "package file name $(basename "$deb")"
fi

info="$(dpkg-deb -I "$deb")"
echo "$info"
check_contains "control" "$info" '^ Package: morvela$'
check_contains "control" "$info" "^ Version: ${version//./\\.}\$"
check_contains "control" "$info" "^ Architecture: $arch\$"
check_contains "control" "$info" '^ Section: math$'
check_contains "control" "$info" '^ Maintainer: .+ <.+@.+>$'
check_contains "control" "$info" '^ Homepage: https?://'
check_contains "control" "$info" '^ Description: quadratic equations'
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
# dpkg-shlibdeps names the libraries the program links, with versions; the fonts come from the
# package's own list.
for dependency in 'libqt6widgets6 \(>= 6\.' 'libqt6gui6 \(>= 6\.' 'libqt6core6 \(>= 6\.' \
    'libqt6printsupport6 \(>= 6\.' 'libqt6svg6 \(>= 6\.' 'libc6 \(>= ' 'libstdc\+\+6 \(>= ' \
    'fonts-dejavu-core' 'fonts-dejavu-extra' 'qt6-translations-l10n'; do
    check_contains "Depends" "$depends" "(^|, )$dependency"
done

contents="$(dpkg-deb -c "$deb")"
echo "$contents"
for path in "${expected[@]}"; do
    check_contains "package contents" "$contents" " \\./usr/${path//./\\.}\$"
done
check_contains "package contents" "$contents" '^-rwxr-xr-x root/root .* \./usr/bin/morvela$'
usual='^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x) root/root '
if grep -Ev "$usual" <<<"$contents" | grep -q .; then
    fail "entries not owned by root/root or with unusual permissions:"
    grep -Ev "$usual" <<<"$contents" >&2
fi
dpkg-deb -x "$deb" "$work/unpacked"
check_contains "packaged program" "$(file -b "$work/unpacked/usr/bin/morvela")" ', stripped$'
check_contains "packaged module" \
    "$(file -b "$work/unpacked/usr/lib/morvela/modules/libmorvela_notebook.so")" ', stripped$'

# --- lintian -------------------------------------------------------------------------------
# Errors and warnings fail the test; everything it says is printed.
if ! lintian --fail-on error,warning --display-info --show-overrides --tag-display-limit 0 "$deb" \
    >"$work/lintian.log" 2>&1; then
    fail "lintian reports errors or warnings"
fi
echo "--- lintian ---"
cat "$work/lintian.log"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install tree and Debian package: all checks passed"
