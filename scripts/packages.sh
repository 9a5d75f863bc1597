# shellcheck shell=bash
# Sourced by the other scripts: installs the Debian packages that are missing, and nothing else.

# Prints the packages of "$@" that dpkg does not list as installed.
missing_packages()
{
    local package
    for package in "$@"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
            printf '%s\n' "$package"
        fi
    done
}

# A machine that already has everything needs neither sudo nor the network.
ensure_packages()
{
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "zelvaro: dpkg-query not found; assuming these are installed: $*" >&2
        return 0
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    local -a as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "zelvaro: missing packages: ${missing[*]}; install them as root (sudo not found)" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "zelvaro: installing ${missing[*]}" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
}
