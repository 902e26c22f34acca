# Shared by scripts/play and scripts/test: install what is missing, configure, build.
set -euo pipefail

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local missing=()
    local pkg
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done < "$repo_root/scripts/packages"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# Both scripts compile each library's and test program's sources in batches, one
# compiler run a batch, which parses the game's headers once for many files; a plain
# configure compiles each file on its own.
unity_build=(-DCMAKE_UNITY_BUILD=ON)

# configure_tree DIR [cmake options...]
configure_tree() {
    local dir=$1
    shift
    cmake -S "$repo_root" -B "$repo_root/$dir" -G Ninja "$@" > /dev/null
}

# build_tree DIR [cmake options...]: configures and builds everything.
build_tree() {
    configure_tree "$@"
    cmake --build "$repo_root/$1"
}
