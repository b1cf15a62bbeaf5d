# What the scripts share. Sourced, never run.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [further packages]
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_folder <preset>
build_folder() {
    if [[ $1 == release ]]; then echo "$root/build"; else echo "$root/build/$1"; fi
}

# build <preset> <target>: configures first when the folder is new or the presets changed since it was configured.
build() {
    local folder presets configure=
    folder=$(build_folder "$1")
    install_missing_packages
    [[ -f $folder/build.ninja ]] || configure=yes
    for presets in "$root"/CMakePresets.json "$root"/CMakeUserPresets.json; do
        [[ ! $presets -nt $folder/CMakeCache.txt ]] || configure=yes
    done
    [[ -z $configure ]] || cmake -S "$root" --preset "$1" -DQUORVANE_WERROR="${CI:-OFF}"
    cmake --build --preset "$1" --target "$2"
}

# Without a GPU, probing for OpenGL doubles the start time of a web app; as root, Chromium's sandbox cannot start.
use_software_rendering() {
    export QT_XCB_GL_INTEGRATION=none QT_QUICK_BACKEND=software QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
    ((EUID != 0)) || export QTWEBENGINE_DISABLE_SANDBOX=1
}
