#!/usr/bin/env bash
# Builds Morvane and then runs it ("run") or its tests ("test").
# Installs the Debian packages it needs first when any is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build ccache pkg-config git qt6-base-dev
          libgl-dev libgtest-dev ffmpeg mediainfo dvdauthor genisoimage
          libssl-dev openssl unzip zip desktop-file-utils xorriso
          xvfb openbox x11-utils xdotool)

# One query for all of them, read by the shell itself: a start should cost no
# more than the build check.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  elif command -v sudo >/dev/null; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages; run as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

BUILD=${BUILD_DIR:-build}
# The sanitizer suites: each its own build folder; any report fails its test.
case "${1:-run}" in
  asan|tsan)
    BUILD=${BUILD_DIR:-build-$1}
    sanitizer=$([ "$1" = asan ] && echo address || echo thread)
    if [ ! -f "$BUILD/build.ninja" ]; then
      cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_SANITIZE="$sanitizer" >/dev/null
    fi
    # Leak checking is off: a test that throws through Qt's signal delivery
    # (which Qt does not unwind) leaves a pointer's count block behind.
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=66:detect_leaks=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    # Qt starts programs through clone(), which ThreadSanitizer takes for a fork
    # of a threaded program (die_after_fork); the child only execs. The memory
    # sharing Qt asks for is taken away in these builds (cmake/ThreadCheckedStart.cpp).
    export TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:die_after_fork=0:ignore_noninstrumented_modules=1:suppressions=$PWD/scripts/tsan.supp"
    ;;
esac
# The build re-checks every globbed folder even when nothing changed; a stamp
# from the last good build lets an unchanged tree (no file or folder newer than
# it, so nothing edited, added or removed) start at once.
stamp=$BUILD/.dev-built
if [ ! -f "$stamp" ] || [ ! -x "$BUILD/morvane" ] ||
   [ -n "$(find CMakeLists.txt cmake src tests bench resources scripts -newer "$stamp" -print -quit 2>/dev/null)" ]; then
  mkdir -p "$BUILD"
  : >"$stamp.new"   # taken before the build: an edit made during it is newer
  bash scripts/build.sh . "$BUILD"
  mv -f "$stamp.new" "$stamp"
fi

case "${1:-run}" in
  run)  exec "$BUILD/morvane" "${@:2}" ;;
  test|asan|tsan) cd "$BUILD" && exec ctest --output-on-failure --parallel "$(nproc)" --timeout 600 ;;
  *)    echo "usage: $0 run|test|asan|tsan" >&2; exit 2 ;;
esac
