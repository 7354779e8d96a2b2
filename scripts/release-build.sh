# The release build that scripts/run starts. scripts/test makes the same build
# with warnings as errors and runs it, so whatever breaks scripts/run fails CI.
# Sourced by both. Usage: krv_build_release BUILD_DIR [cmake options...]
krv_build_release() {
  local build=$1
  shift
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKRV_BUILD_BENCH=OFF "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target KRVSystem3
}
