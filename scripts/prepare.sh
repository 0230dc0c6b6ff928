# What ./run and ./test share: the packages and the build. Sourced from the root of the checkout.

fail() {
  echo "$0: $*" >&2
  exit 1
}

install_missing_packages() {
  local packages package missing=() sudo=()
  mapfile -t packages < <(grep -Ev '^(#|$)' packages.txt)

  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    [ -f build/build.ninja ] && return
    echo "This is not Debian 12, so nothing is installed for you. The build needs your system's equivalents of:"
    echo "${packages[*]}" | fold -sw 100
    return
  fi

  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return

  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "there is no sudo here; install those packages as root and try again."
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build <folder> <sanitizers: ON or OFF> [<target>...]
build() {
  local folder=$1 sanitize=$2 type=Release
  shift 2
  [ "$sanitize" = ON ] && type=Debug
  [ -f "$folder/build.ninja" ] || cmake -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=$type -DBRENZO_SANITIZE="$sanitize"
  cmake --build "$folder" --parallel "$(nproc)" -- "$@"
}
