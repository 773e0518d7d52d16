#!/usr/bin/env bash
# Builds everything and runs every test: unit and window tests (under Xvfb) under AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzz targets for a bounded time, the same tests in a plain
# build, and the Windows game built with mingw-w64 with its tests run under Wine. Every tree is built and tested whatever became of the others, and the run ends
# naming each step that failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
scripts/deps.sh || exit 1

failed=()

# Configures, builds and tests one tree. A build goes as far as it can, and the tests still run,
# so that one broken target hides no other result.
run_tree() {
  local tree=$1
  shift
  if ! cmake -S . -B "$tree" -G Ninja "$@" >/dev/null; then
    failed+=("configure of $tree")
    return
  fi
  cmake --build "$tree" -- -k 0 || failed+=("build of $tree")
  (cd "$tree" && ctest --output-on-failure -j2) || failed+=("tests of $tree")
}

# Line tables are all a sanitizer's report needs, and the plain tree, which scripts/run.sh shares,
# needs no debugging information: full debugging information cost a third of its compile time.
run_tree build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZORVAN_SANITIZE=ON -DZORVAN_BENCHMARKS=OFF
run_tree build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZORVAN_FUZZ=ON
run_tree build -DCMAKE_BUILD_TYPE=Release
run_tree build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MingwToolchain.cmake -DCMAKE_BUILD_TYPE=Release

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: $(printf '%s; ' "${failed[@]}" | sed 's/; $//')"
  exit 1
fi
echo "every tree built and every test passed"
