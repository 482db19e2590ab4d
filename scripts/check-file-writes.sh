#!/usr/bin/env bash
# Fails when the program's own code writes a file other than through the careful writers of
# TarnKit/Foundation/Files (AtomicFileWriter replaces a file whole, FileAppender adds to a log):
# they alone keep the rules for the user's files (no link followed but to a file of the user's own,
# nothing half-written, the old file kept, folders made for the user alone, through PrivateFolder).
# It looks for what opens, creates, copies, moves or truncates a file or makes a folder: C++ and C
# streams, open() flags, temporary files, rename and link calls, mkdir and create_directories, Qt's
# writing files, open modes and mkpath. Tests, benchmarks, the fakes and the
# scripts' own programs are not the program and are not read. A write that is no file of the
# user's (a device node, /dev/null, a buffer in memory, a lock in the private runtime folder) is
# named in the allow-list with the reason, and an entry of the allow-list that matches nothing
# fails the check too, so that the list stays exactly as long as it must.
#
#   check-file-writes.sh [ROOT [ALLOW-LIST]]   the tree below ROOT (the repository by default)
#   check-file-writes.sh --self-test           the check must reject what its fixture holds
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# What writes, as extended regular expressions, each with what makes a match harmless (a regular
# expression that must not match the line, or nothing).
patterns=(
    '\b(basic_)?o?fstream\b'
    '\b(fopen|freopen|fdopen)\s*\('
    '\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b'
    '\b(creat|mkstemps?|mkostemps?|tmpfile)\s*\('
    '\b(rename|renameat2?|link|linkat|copy_file|create_hard_link|resize_file)\s*\('
    '\b(f?truncate)\s*\('
    '\bfilesystem::copy\s*\('
    '\b(QSaveFile|QTemporaryFile|QLockFile)\b'
    '\b(QIODevice|QIODeviceBase|QFile|QFileDevice)::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b'
    '\b(mkdir|mkdirat|create_directory|create_directories|mkpath)\s*\('
)
harmless=(
    ''
    '"r[bxe]*"\s*\)'
    ''
    ''
    ''
    # A text's or a buffer's own truncate (QString, QByteArray) cuts no file.
    '(\.|->)[[:space:]]*truncate[[:space:]]*\('
    ''
    ''
    ''
    ''
)

# Prints one line per write that is not allowed and per allow-list entry that matches nothing.
check() {
    local root=$1 allowed=$2
    # Tracked files and new ones not yet added, so that a check before a commit sees them too. A
    # tree git cannot list fails the check rather than passing with nothing read.
    local listed
    listed=$(cd "$root" && git ls-files --cached --others --exclude-standard -- \
        '*.cpp' '*.h' '*.hpp' '*.cc' '*.cxx' '*.c' \
        ':(exclude,glob)**/tests/**' ':(exclude,glob)bench/**' ':(exclude,glob)Platform/Fake/**' \
        ':(exclude,glob)cmake/layering-fixture/**' ':(exclude,glob)scripts/**') || {
        echo "cannot list the sources of $root"
        return
    }
    local -a files=()
    [[ -z "$listed" ]] || mapfile -t files <<<"$listed"

    local -a allowFiles=() allowTexts=() allowUsed=()
    local file text reason
    while IFS='|' read -r file text reason; do
        file=$(sed -e "s/^ *//" -e "s/ *$//" <<<"$file")
        [[ -z "$file" || "$file" == \#* ]] && continue
        text=$(sed -e "s/^ *//" -e "s/ *$//" <<<"$text")
        allowFiles+=("$file")
        allowTexts+=("$text")
        allowUsed+=(0)
    done <"$allowed"

    local hits
    hits=$(
        cd "$root"
        for index in "${!patterns[@]}"; do
            ((${#files[@]})) || break
            grep -nHE -- "${patterns[$index]}" "${files[@]}" | while IFS= read -r hit; do
                local code=${hit#*:*:}
                # Comments and includes write nothing; a trailing comment is not code either.
                [[ "$code" =~ ^[[:space:]]*(//|\*|/\*|#[[:space:]]*include) ]] && continue
                code=$(sed -E 's#[[:space:]]//.*$##' <<<"$code")
                grep -qE -- "${patterns[$index]}" <<<"$code" || continue
                if [[ -n "${harmless[$index]}" ]] && grep -qE -- "${harmless[$index]}" <<<"$code"; then
                    continue
                fi
                echo "$hit"
            done
        done | sort -t: -k1,1 -k2,2n -u
    )

    local hit path code index matched
    while IFS= read -r hit; do
        [[ -z "$hit" ]] && continue
        path=${hit%%:*}
        code=${hit#*:*:}
        matched=0
        for index in "${!allowFiles[@]}"; do
            if [[ "${allowFiles[$index]}" == "$path" ]] \
                && [[ "${allowTexts[$index]}" == "*" || "$code" == *"${allowTexts[$index]}"* ]]; then
                allowUsed[$index]=1
                matched=1
            fi
        done
        ((matched)) || echo "$hit"
    done <<<"$hits"
    for index in "${!allowFiles[@]}"; do
        if ((!allowUsed[index])); then
            echo "allow-list entry that matches no write: ${allowFiles[$index]} | ${allowTexts[$index]}"
        fi
    done
}

run() {
    local root=$1 allowed=$2 report
    report=$(check "$root" "$allowed")
    if [[ -n "$report" ]]; then
        echo "Files written other than through TarnKit/Foundation/Files (AtomicFileWriter, FileAppender);"
        echo "a write that is no file of the user's belongs in $(basename "$allowed"), with the reason:"
        echo "$report"
        return 1
    fi
}

if [[ "${1:-}" == "--self-test" ]]; then
    fixture=$here/file-writes-fixture
    report=$(check "$fixture" "$fixture/allowed.txt")
    status=0
    while IFS= read -r -d '' case; do
        name=${case#"$fixture"/}
        if [[ "$(basename "$name")" == Rejected* && "$report" != *"$name"* ]]; then
            echo "the file-write check did not reject $name"
            status=1
        elif [[ "$(basename "$name")" == Accepted* && "$report" == *"$name"* ]]; then
            echo "the file-write check rejected $name"
            status=1
        fi
    done < <(find "$fixture" -type f \( -name 'Rejected*' -o -name 'Accepted*' \) -print0)
    if ((status)); then
        echo "$report"
    fi
    exit $status
fi

run "${1:-$here/..}" "${2:-$here/file-writes-allowed.txt}"
