# Sourced by the comparison scripts of this folder (which set $source_dir):
# builds targets of this tree in a release build outside the source tree.
#
#   release_build DEFAULT_FOLDER TARGET...    sets $build
#
# $BRELT_BENCH_BUILD, when set, is the build folder instead of the default.
release_build() {
  local default="$1"
  shift
  build="${BRELT_BENCH_BUILD:-$default}"
  mkdir -p "$build"
  build="$(cd "$build" && pwd)"
  case "$build/" in
    "$source_dir"/*) echo "$(basename "$0"): the build folder must lie outside the source tree" >&2; exit 2 ;;
  esac
  "$source_dir/scripts/install-deps.sh"
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELT_BUILD_TESTS=ON \
    -DBRELT_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j3 --target "$@" >/dev/null
}
