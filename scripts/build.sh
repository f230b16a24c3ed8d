#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR); extra arguments go to cmake's configure step.
# WERROR=1 builds our code with warnings as errors (CI does); otherwise a warning stays a warning.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
werror=OFF
if [ "${WERROR:-0}" = 1 ]; then werror=ON; fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DTIRAVEL_WERROR=$werror "$@" >/dev/null
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}"
