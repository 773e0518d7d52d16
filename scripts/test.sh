#!/usr/bin/env bash
# Builds everything and runs every test: unit and window tests (under Xvfb) in a plain build and
# again under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets for a bounded
# time. The plain run comes last, so its summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVAN_SANITIZE=ON \
  -DZORVAN_BENCHMARKS=OFF >/dev/null
cmake --build build-asan
(cd build-asan && ctest --output-on-failure -j2)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZORVAN_FUZZ=ON >/dev/null
cmake --build build-fuzz
(cd build-fuzz && ctest --output-on-failure -j2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cd build
ctest --output-on-failure -j2
