#!/usr/bin/env bash
# The checks that fail in seconds, run before anything is built: every C++ file of the repo must
# be formatted as .clang-format says, by clang-format 14 (another version formats some lines
# differently). The layering check's fixtures are left out: some of them are misformatted on
# purpose, to prove the check reads includes the way the compiler does. Then the program must write
# the user's files through the careful writers only (scripts/check-file-writes.sh), and that check
# must still reject what its fixture holds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Tracked files and new ones not yet added, so a check before a commit sees them too.
git ls-files -z --cached --others --exclude-standard -- \
    '*.cpp' '*.h' '*.hpp' '*.cc' '*.cxx' '*.hh' '*.hxx' '*.ipp' ':!:cmake/layering-fixture/**' |
    xargs -0 -r -n 100 -P "$(nproc)" clang-format-14 --dry-run --Werror

"$root/scripts/check-file-writes.sh" --self-test
"$root/scripts/check-file-writes.sh"
