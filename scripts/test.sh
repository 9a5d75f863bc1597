#!/usr/bin/env bash
# Installs what the tests need, builds them with ASan and UBSan, checks formatting and runs them.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$repo/scripts/packages.sh"

ensure_packages cmake g++ make qt6-base-dev libgtest-dev fonts-ipafont-gothic fonts-ipafont-mincho clang-format

build="$repo/build-test"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZELVARO_SANITIZE=ON -DZELVARO_TESTS=ON
cmake --build "$build" -j "$(nproc)"

# New files count too, so list untracked ones as well; outside a git checkout, take what is on disk.
sources=()
if command -v git >/dev/null 2>&1 && git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' -t sources < <(git -C "$repo" ls-files -z --cached --others --exclude-standard \
        -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
else
    mapfile -d '' -t sources < <(cd "$repo" && find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) \
        -print0 2>/dev/null)
fi
unformatted=()
for file in "${sources[@]}"; do
    # A tracked file deleted in the work tree is still listed by git.
    [[ -f "$repo/$file" ]] || continue
    if ! (cd "$repo" && clang-format --dry-run --Werror "$file" >/dev/null 2>&1); then
        unformatted+=("$file")
    fi
done
if ((${#unformatted[@]} > 0)); then
    echo "zelvaro: not clang-formatted (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi

runtime_dir="$(mktemp -d)"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$runtime_dir"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp"
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
rm -rf "$runtime_dir"
exit "$status"
