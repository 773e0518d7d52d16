# shellcheck shell=bash
# The project's own C++ sources, one a line relative to the root given: build trees left out.
cpp_sources() {
  (cd "$1" && find . \( -name .git -o -name 'build*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
    sed 's|^\./||' | sort)
}
