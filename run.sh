#!/usr/bin/env bash
# Builds Pantovia (release build in build/) and launches it. Extra arguments go to the game,
# e.g. ./run.sh --headless --script my_script.txt
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash ensure_packages.sh packages.txt
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANTOVIA_TESTS=OFF
cmake --build build --target pantovia -j"$(nproc)"
exec ./build/app/pantovia "$@"
