#!/usr/bin/env bash
# Builds the Debian package from the build tree in a scratch folder and checks what a player's
# system gets from it: the control fields and dependencies, exactly the expected files with the
# right modes, a desktop entry and AppStream data that validate and point at what is installed,
# and the "Rule" file the launcher hands out.
#   deb_test.sh BUILD_DIR SOURCE_DIR APP_ID DEBIAN_VERSION
set -uo pipefail
build=${1:?build dir} source=${2:?source dir} app_id=${3:?app id} version=${4:?version}

scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed" >&2
    exit 1
  fi
  echo "package: all checks passed"
  exit 0
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack could not build the package"
  finish
fi
arch=$(dpkg --print-architecture)
deb=$scratch/out/yamagara_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  fail "no package named $(basename "$deb"); cpack made: $(cd "$scratch/out" && ls ./*.deb 2>/dev/null)"
  finish
fi

# ---- control fields ----
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = yamagara ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | sed -n 2p | cut -c1)" = " " ] || fail "no long description"

# Depends: the libraries the game links, found from the binary, and what no linker sees.
depends=$(field Depends)
mapfile -t names < <(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/[ (|].*//' | sed '/^$/d')
required=(libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6
          fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation)
for p in "${required[@]}"; do
  printf '%s\n' "${names[@]}" | grep -qx -- "$p" || fail "Depends lacks $p: $depends"
done
mapfile -t recommends < <(field Recommends | tr ',' '\n' | sed -E 's/^ *//; s/[ (|].*//' | sed '/^$/d')
for p in "${names[@]}" "${recommends[@]}"; do
  case $p in
    *-dev | libgtest* | libgmock* | libbenchmark* | cmake | g++*)
      fail "Depends names the build-time package $p" ;;
  esac
  # Every name must be one this system's archive knows.
  apt-cache show --no-all-versions "$p" >/dev/null 2>&1 || fail "Depends names unknown package $p"
done
[ "$(printf '%s\n' "${names[@]}" | sort | uniq -d)" = "" ] || fail "Depends names a package twice: $depends"
# The libraries come from dpkg-shlibdeps, which always gives versions; hand-written names would not.
grep -Eq 'libqt6widgets6 \(>= ' <<<"$depends" || fail "Depends lacks a versioned libqt6widgets6: $depends"

# What apt-get install ./yamagara_*.deb would do here: it must find every dependency.
apt-get -s -qq install "$deb" >"$scratch/apt.log" 2>&1 || {
  fail "apt-get cannot install the package:"
  cat "$scratch/apt.log" >&2
}

# ---- contents: exactly these files, nothing of the build or test programs ----
dpkg-deb -c "$deb" >"$scratch/listing" || fail "dpkg-deb cannot list the package"
expected=(
  "-rwxr-xr-x ./usr/bin/yamagara"
  "-rwxr-xr-x ./usr/bin/yamagara-review"
  "-rwxr-xr-x ./usr/libexec/yamagara/yamagara"
  "-rw-r--r-- ./usr/share/yamagara/Rule"
  "-rw-r--r-- ./usr/share/applications/$app_id.desktop"
  "-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml"
  "-rw-r--r-- ./usr/share/man/man6/yamagara.6.gz"
  "-rw-r--r-- ./usr/share/doc/yamagara/copyright"
)
icons=0
for png in "$source"/resources/icons/yamagara-*.png; do
  [ -e "$png" ] || continue
  size=$(basename "$png" .png)
  size=${size#yamagara-}
  expected+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/yamagara.png")
  icons=$((icons + 1))
done
if [ -e "$source/resources/icons/yamagara.svg" ]; then
  expected+=("-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/yamagara.svg")
  icons=$((icons + 1))
fi
[ "$icons" -gt 0 ] || fail "there are no icons in resources/icons, so the menu entry has none"
awk '$1 !~ /^d/ { print $1, $6 }' "$scratch/listing" | sort >"$scratch/files"
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected"
if ! diff -u "$scratch/expected" "$scratch/files" >"$scratch/files.diff"; then
  fail "the package's files differ from the expected ones (- expected, + packaged):"
  sed -n '3,$p' "$scratch/files.diff" | grep '^[-+]' >&2
fi
awk '$1 ~ /^d/ && $2 != "root/root" { print }' "$scratch/listing" | grep -q . &&
  fail "directories not owned by root"
awk '$1 !~ /^d/ && $2 != "root/root" { print }' "$scratch/listing" | grep -q . &&
  fail "files not owned by root"

# ---- the unpacked files ----
root=$scratch/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack the package"
share=$root/usr/share

file -b "$root/usr/libexec/yamagara/yamagara" | grep -q '^ELF .*executable' ||
  fail "the game is not an executable: $(file -b "$root/usr/libexec/yamagara/yamagara")"
file -b "$root/usr/libexec/yamagara/yamagara" | grep -q 'not stripped' && fail "the game is not stripped"
grep -q -- "$build" "$root/usr/bin/yamagara" && fail "the launcher names the build folder"
# The launcher reaches the game and the "Rule" file by paths relative to itself.
for var in game installed_rule; do
  relative=$(sed -n "s|^$var=\"\\\$here/\(.*\)\"\$|\1|p" "$root/usr/bin/yamagara")
  [ -n "$relative" ] && [ -f "$root/usr/bin/$relative" ] ||
    fail "the launcher's $var ('$relative') is not in the package"
done

cmp -s "$share/yamagara/Rule" "$build/Rule" || fail "the packaged Rule is not the one the build wrote"
[ "$(stat -c %s "$share/yamagara/Rule")" -eq 80 ] || fail "the packaged Rule is not one 80-byte record"

gzip -t "$share/man/man6/yamagara.6.gz" 2>/dev/null || fail "the manual page is not gzip data"
grep -q "^\.TH YAMAGARA 6 .*yamagara ${version%-*}" <(gzip -dc "$share/man/man6/yamagara.6.gz") ||
  fail "the manual page does not name version ${version%-*}"

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 || {
  fail "desktop-file-validate:"
  cat "$scratch/desktop.log" >&2
}
key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
exec_command=$(key Exec)
exec_command=${exec_command%% *}
[ -x "$root/usr/bin/$exec_command" ] || fail "the entry's command '$exec_command' is not in /usr/bin"
[ "$(key TryExec)" = "$exec_command" ] || fail "TryExec differs from the command"
grep -qx 'Categories=.*Game;.*' "$desktop" || fail "the entry is not in the Games category"
[ -n "$(key 'Name\[ja\]')" ] && [ -n "$(key Name)" ] || fail "the entry lacks its Japanese or English name"
icon=$(key Icon)
compgen -G "$share/icons/hicolor/*/apps/$icon.*" >/dev/null || fail "the entry's icon '$icon' is not installed"
# A theme directory promises its size; a picture of another size is scaled or skipped.
for png in "$share"/icons/hicolor/*x*/apps/*.png; do
  [ -e "$png" ] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  file -b "$png" | grep -q "PNG image data, ${size/x/ x }," ||
    fail "$(basename "$png") in $size is $(file -b "$png")"
done

metainfo=$share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 || {
  fail "appstreamcli validate:"
  cat "$scratch/appstream.log" >&2
}
grep -q "<id>$app_id</id>" "$metainfo" || fail "the AppStream id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream data does not launch the installed desktop entry"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)
[ "$newest" = "${version%-*}" ] || fail "the newest AppStream release is '$newest', the package ${version%-*}"

finish
