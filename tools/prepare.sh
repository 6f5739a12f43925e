# Shared by ./run and ./test, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Lets ccache work with precompiled headers.
export CCACHE_SLOPPINESS=pch_defines,time_macros

install_packages() {
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Install the equivalents of these Debian packages, then build with" \
            "'cmake --preset release && cmake --build --preset release': ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTIONS OF cmake --build]. Warnings are errors when DINER_WERROR is ON.
build() (
    cd "$root"
    cmake --preset "$1" -DDINER_WERROR="${DINER_WERROR:-OFF}" --log-level=WARNING >/dev/null
    cmake --build --preset "$@"
)
