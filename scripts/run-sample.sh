#!/usr/bin/env bash
# Sets up, builds and runs the engine on the sample pension data.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh
build/tools/pcprobe version
