#!/bin/bash
# usage: tools/dev.sh run [launcher arguments...]   set up, build and start the launcher
#        tools/dev.sh test [ctest arguments...]     set up, build and run the whole test suite, then
#                                                   build it again with ASan+UBSan and run it there too
# Set-up installs the Debian packages of tools/debian-packages.txt that are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${THORNVEIL_BUILD_DIR:-$root/build}
build_asan=${THORNVEIL_ASAN_BUILD_DIR:-$root/build-asan}

install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$root/tools/debian-packages.txt")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_project DIR [cmake arguments...]
build_project() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

run_suite() {
    local dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" "$@")
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
run)
    install_packages
    build_project "$build"
    exec "$build/app/thornveil" "$@"
    ;;
test)
    install_packages
    build_project "$build"
    status=0
    run_suite "$build" "$@" || status=$?
    build_project "$build_asan" -DTHORNVEIL_SANITIZE=ON
    run_suite "$build_asan" "$@" || status=$?
    exit "$status"
    ;;
*)
    sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
