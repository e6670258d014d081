#!/bin/bash
# Installs what is needed, builds the program and starts it.
# Arguments are passed on to the program (for example -lang de_DE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/ccache-env.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build -j"$(nproc)" --target vyrquillbox
exec build/src/app/vyrquillbox "$@"
