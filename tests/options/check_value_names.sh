#!/usr/bin/env bash
# Fails when a value name of the options appears as a string literal in the
# program's code outside the header that defines it (options/extrasoptions.h):
# every reader takes the name from there. Tests are not searched.
# Usage: check_value_names.sh <source root>
set -euo pipefail
export LC_ALL=C.UTF-8
root="$1"
header="$root/src/options/extrasoptions.h"

# The names: the plain string constants of the header before its INI entries.
mapfile -t names < <(sed -n '1,/^namespace ini/p' "$header" | grep -oP '= QStringLiteral\("\K[^"]+(?="\);)')
if [ "${#names[@]}" -lt 21 ]; then
  echo "only ${#names[@]} value names found in $header" >&2
  exit 1
fi

# The program's code: everything but the tests.
code=()
for dir in src bench fuzz; do
  [ -d "$root/$dir" ] && code+=("$root/$dir")
done

found=0
for name in "${names[@]}"; do
  # The registry ignores case, so a name with a separator is looked for in any
  # case; a plain word only as written, since menu symbols and named globals
  # spell the same words in capitals ("ONLINEUPDATE", "EDITFONT").
  case_flag=()
  [[ "$name" == *[-_]* ]] && case_flag=(-i)
  # A quoted name outside a line comment.
  if grep -rnP "${case_flag[@]}" --include='*.cpp' --include='*.h' --exclude="$(basename "$header")" \
       "^(?:(?!//).)*\"\\Q$name\\E\"" "${code[@]}"; then
    found=1
  fi
done
if [ "$found" -ne 0 ]; then
  echo "value names of the options belong in $header only" >&2
fi
exit "$found"
