#!/usr/bin/env bash
# Builds the .deb from the build tree into a folder of its own and checks its control fields and
# its contents with dpkg-deb. It installs nothing on the machine.
set -u
# shellcheck source=tests/support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

build="$1"
version="$2"
# shellcheck source=tests/install/layout.sh
source "$(dirname "$0")/layout.sh"

if ! (cd "$build" && cpack -B "$work/package") >"$work/cpack.log" 2>&1; then
  fail "cpack: $(cat "$work/cpack.log")"
  finish
fi
debs=("$work"/package/*.deb)
deb=${debs[0]}
if [ ${#debs[@]} -eq 1 ] && [[ "$(basename "$deb")" == "zorvan_${version}_"*.deb ]]; then
  pass "one package: $(basename "$deb")"
else
  fail "packages made: ${debs[*]}"
  finish
fi

for expected in "Package=zorvan" "Version=$version" "Section=games"; do
  name=${expected%%=*}
  got=$(dpkg-deb -f "$deb" "$name")
  if [ "$name=$got" = "$expected" ]; then pass "$name: $got"; else fail "$name: '$got', not '${expected#*=}'"; fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libgtk-3-0 fonts-arphic-uming; do
  if [[ "$depends" == *"$needed"* ]]; then pass "depends on $needed"; else fail "no $needed in Depends: $depends"; fi
done

dpkg-deb -c "$deb" >"$work/contents"
missing=()
for file in "${installed_files[@]}"; do
  grep -q "^-.* \./usr/$file\$" "$work/contents" || missing+=("$file")
done
if [ ${#missing[@]} -eq 0 ]; then pass "every file in the package"; else fail "not in the package: ${missing[*]}"; fi
if grep -q "^l.* \./usr/bin/zorvan -> $launcher_target\$" "$work/contents"; then
  pass "usr/bin/zorvan links to $launcher_target"
else
  fail "no usr/bin/zorvan link: $(grep bin/ "$work/contents")"
fi

dpkg-deb -x "$deb" "$work/unpacked"
if file "$work/unpacked/usr/lib/zorvan/zorvan" | grep -q ', stripped'; then
  pass "the executable is stripped"
else
  fail "the executable is not stripped: $(file "$work/unpacked/usr/lib/zorvan/zorvan")"
fi

finish
