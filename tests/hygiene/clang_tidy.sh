#!/usr/bin/env bash
# Fails when clang-tidy, under the root's .clang-tidy, finds anything in the game's sources a
# build compiles or in the project's headers they include; two files at a time. Tests and
# benchmarks are left out: GoogleTest's headers make each of them cost twice a game source,
# and together they doubled the suite's time.
# Usage: clang_tidy.sh ROOT BUILD_DIR CLANG_TIDY [COMPILER_ARGUMENT...]: the arguments tell clang
# what the build's own compiler knows without being told, such as a cross compiler's target.
root=$(realpath "$1")
build=$(realpath "$2")
clang_tidy="$3"
shift 3
extra=()
for argument in "$@"; do extra+=("--extra-arg=$argument"); done
command -v "$clang_tidy" >/dev/null || { echo "no clang-tidy ('$clang_tidy')"; exit 1; }
[ -s "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build"; exit 1; }

# Each source once (a file compiled into several targets is checked once), the build's own
# generated files, the tests and the benchmarks left out.
mapfile -t files < <(python3 - "$root" "$build" <<'PY'
import json, os, sys
root, build = sys.argv[1] + "/", sys.argv[2] + "/"
commands = json.load(open(build + "compile_commands.json"))
files = {os.path.realpath(os.path.join(c["directory"], c["file"])) for c in commands}
skipped = (build, root + "tests/", root + "bench/")
print("\n".join(sorted(f for f in files if f.startswith(root) and not f.startswith(skipped))))
PY
)

# The project's headers: those in the folders the sources stand in, which keeps out the build
# tree's generated ones.
folders=$(printf '%s\n' "${files[@]#"$root"/}" | cut -d/ -f1 | sort -u | paste -sd'|')
headers="^$root/($folders)/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%s\0' "${files[@]}" |
  xargs -0 -P2 -n4 "$clang_tidy" -p "$build" --quiet --header-filter="$headers" "${extra[@]}" \
    --warnings-as-errors='*' >"$log" 2>&1
status=$?
# clang-tidy's own count of suppressed warnings in system headers is no finding.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^[0-9]+ warnings? treated as errors' "$log"
if [ "$status" -ne 0 ]; then
  echo "clang-tidy found the above in the ${#files[@]} sources"
  exit 1
fi
echo "${#files[@]} sources clean under clang-tidy"
