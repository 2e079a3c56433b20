# shellcheck shell=bash
# Sourced by the project's commands: installs what the game is made with, and builds it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

# build FOLDER TARGET [CMAKE_OPTION...]: brings one target up to date. Progress goes to standard error.
build() {
    local folder=$root/$1 target=$2
    shift 2
    need_packages g++ cmake ninja-build pkg-config \
        libsdl2-dev libsdl2-image-dev libpango1.0-dev libopenal-dev libsndfile1-dev \
        nlohmann-json3-dev libcli11-dev libfmt-dev libgtest-dev libgmock-dev \
        fonts-mplus fonts-droid-fallback fonts-noto-core fonts-nanum
    if (($#)) || [[ ! -f $folder/build.ninja ]]; then
        cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
    fi
    cmake --build "$folder" --target "$target" >&2
}
