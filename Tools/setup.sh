#!/usr/bin/env bash
# Installs the Debian packages that are missing; runs apt-get as root or through sudo.
#   bash Tools/setup.sh            what building, running and installing the programs and plug-ins
#                                  needs (the run command)
#   bash Tools/setup.sh --tests    that and what the tests, the host checks, the throwaway ALSA
#                                  machine, the benchmarks, the fuzz targets and the format check
#                                  need (the test command)
#   --list                         prints the packages of that choice, one a line, and installs nothing
set -euo pipefail
# The compiler and build tools; the headers of ALSA, cairo, FreeType, libpng, zlib and X11; the
# fonts the art generator draws with; dpkg-shlibdeps and file, which cpack uses for the Debian package.
run_packages=(
  cmake ninja-build g++ pkg-config
  libasound2-dev libcairo2-dev libfreetype-dev libpng-dev zlib1g-dev libx11-dev fonts-dejavu-core xfonts-base
  dpkg-dev file
)
# GoogleTest and Google Benchmark; clang and its sanitizer runtimes (fuzz targets); clang-format;
# Xvfb, XTest and a small window manager (window tests); Ardour and Qtractor (host checks); desktop-file-utils (install
# check); QEMU, a kernel image, busybox and cpio (the ALSA machine).
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth libxtst-dev openbox
  ardour qtractor
  desktop-file-utils
  qemu-system-x86 linux-image-amd64 busybox-static cpio
)
tests=""
list=""
for arg in "$@"; do
  case "$arg" in
    --tests) tests=1 ;;
    --list) list=1 ;;
    *) echo "usage: $0 [--tests] [--list]" >&2; exit 2 ;;
  esac
done
packages=("${run_packages[@]}")
[ -z "$tests" ] || packages+=("${test_packages[@]}")
if [ -n "$list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
