# Sourced by ./play, ./check and scripts/fuzz: installs whatever packages.txt or the caller names and the machine lacks.

fail() {
    echo "sorrelwick: $*" >&2
    exit 1
}

install_missing_packages() {
    command -v dpkg-query >/dev/null || fail "this is not Debian; install the counterparts of packages.txt by hand"

    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt) "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "ask an administrator to install: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}
