#!/usr/bin/env bash
# The check of command-string heads passes on this checkout, fails on a string
# concatenated outside the builder, and lets the builder, the simulated CAD
# system and plain code that names a variable "command" pass.
set -euo pipefail
source_root="$1"
check="$source_root/scripts/check-command-strings"
"$check" "$source_root"

failures=0
# expect <pass|fail> <file> <line>: a tree holding only that file.
expect() {
  local tree
  tree="$(mktemp -d)"
  mkdir -p "$tree/$(dirname "$2")"
  printf '%s\n' "$3" > "$tree/$2"
  local outcome=pass
  "$check" "$tree" 2>/dev/null || outcome=fail
  rm -rf "$tree"
  if [ "$outcome" != "$1" ]; then
    echo "expected $1, got $outcome: $2: $3" >&2
    failures=$((failures + 1))
  fi
}

expect fail src/projects/tab_zeichn.cpp 'ACADCMD(QStringLiteral("(command \"ropenex&") + path + QStringLiteral("\") "));'
expect fail src/projects/wdtapm.cpp 'send(u"(Command \"_insert\" \"" + file);'
expect fail src/catalogue/draw.h 'const QString prefix = QStringLiteral("za-fläche ");'
expect fail src/balances/zoom.cpp 'ACADCMD("(C:OBJZEIG \"" + id + "\") ");'
expect pass src/acad/commandstrings.cpp 'return QStringLiteral("(command \"_zoom\" \"_e\") ");'
expect pass src/cadsim/lispresponder.cpp 'match("(setvar \"users1\" (map_version)) ");'
expect pass src/frame/dispatch.cpp 'if (command.isEmpty()) run(command);'
exit "$failures"
