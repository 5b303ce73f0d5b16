# Shared by ./play, ./check and .ci/run. Source it from the repository root.

# step TITLE COMMAND...: announces a step and ends the script if it fails.
step() {
    local title=$1
    shift
    printf '\n==> %s\n' "$title"
    "$@" || {
        printf '\nerror: "%s" failed.\n' "$title" >&2
        exit 1
    }
}

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of packages.txt are installed."
        return 0
    fi
    local package missing=() sudo=()
    for package in $(awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        wanted && /^[a-z]/' packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "Nothing is missing."
        return 0
    fi
    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null && cmake --build --preset "$preset" ${1:+--target "$@"}
}
