# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by scripts/run and scripts/test.
krv_install_deps() {
  local packages=(cmake g++ make pkg-config qt6-base-dev qt6-serialport-dev libgl-dev
                  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2 tzdata "$@")
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
