# Shared by the scripts beside this file: finds the repository, installs what is missing, builds a preset.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

install_packages() {
    local wanted missing
    wanted=$(grep -v '^#' "$root/scripts/packages.txt" | sort)
    if ! command -v dpkg-query >/dev/null; then
        command -v clang++-19 >/dev/null && return
        echo "This is not Debian. Install your system's equivalents of these packages, then run this again:" >&2
        echo $wanted >&2
        exit 1
    fi
    missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0
    echo "Installing:" $missing >&2
    local sudo=
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    [ -f "$root/build/$preset/build.ninja" ] || (cd "$root" && cmake --preset "$preset" >&2)
    cmake --build "$root/build/$preset" -j "$jobs" ${1:+--target "$@"} >&2 </dev/null
}

sources() {
    find "$root"/{src,tools,tests,bench} \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null
}
