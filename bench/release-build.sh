# Sourced by the comparison scripts of this folder (which set $source_dir):
# builds targets of this tree in a release build outside the source tree.
#
#   release_build DEFAULT_FOLDER TARGET...    sets $build
#
# $BRELT_BENCH_BUILD, when set, is the build folder instead of the default.
# The default lies in the shared temporary folder under a name others can
# foresee: it is used only as a real folder of this user that nobody else
# can open (made so when missing), never through a link.
release_build() {
  local default="$1"
  shift
  build="${BRELT_BENCH_BUILD:-$default}"
  if [ -z "${BRELT_BENCH_BUILD:-}" ]; then
    mkdir -m 700 "$build" 2>/dev/null || true
    if [ -L "$build" ] || [ ! -d "$build" ] || [ ! -O "$build" ] || [ -n "$(find "$build" -maxdepth 0 -perm /077)" ]; then
      echo "$(basename "$0"): $build is not a private folder of this user; remove it or set BRELT_BENCH_BUILD" >&2
      exit 2
    fi
  fi
  mkdir -p "$build"
  build="$(cd "$build" && pwd)"
  case "$build/" in
    "$source_dir"/*) echo "$(basename "$0"): the build folder must lie outside the source tree" >&2; exit 2 ;;
  esac
  "$source_dir/scripts/install-deps.sh"
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELT_BUILD_TESTS=ON \
    -DBRELT_BUILD_BENCH=ON >/dev/null
  if ! cmake --build "$build" -j3 --target "$@" >"$build/release-build.log" 2>&1; then
    echo "$(basename "$0"): the release build failed; its output is in $build/release-build.log" >&2
    tail -n 20 "$build/release-build.log" >&2
    exit 1
  fi
}
