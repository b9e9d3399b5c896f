#!/usr/bin/env bash
# The check that keeps command strings in their builder: this checkout passes;
# a string with any head the builder's header names, built elsewhere, fails;
# so does each sender (ACADCMD, SendCommand, a DDE execute) handed anything
# but a builder result outside src/acad; the builder, the simulated CAD system
# and plain code that only looks alike pass.
set -euo pipefail
source_root="$1"
check="$source_root/scripts/check-command-strings"
header="$source_root/src/acad/commandstrings.h"
"$check" "$source_root"

failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

# expect <pass|fail> <file> <source>: a tree holding the builder's header and that file.
expect() {
  local tree
  tree="$(mktemp -d)"
  mkdir -p "$tree/src/acad" "$tree/$(dirname "$2")"
  cp "$header" "$tree/src/acad/commandstrings.h"
  printf '%s\n' "$3" >> "$tree/$2"
  local outcome=pass
  "$check" "$tree" 2>"$tree/.errors" || outcome=fail
  if [ "$outcome" != "$1" ]; then
    fail "expected $1, got $outcome: $2: $3"
    cat "$tree/.errors" >&2
  elif [ "$outcome" = fail ] && ! grep -q 'src/acad/commandstrings.h' "$tree/.errors"; then
    fail "the refusal does not say where command strings are built: $2: $3"
  fi
  rm -rf "$tree"
}

# Every head the labels of the header quote, and at least those the protocol has now.
mapfile -t heads < <("$check" --heads "$source_root")
for wanted in '(arxunload' '(arxload' '(vl-load-all' '(F:' '(C:' '(command' 'global ' 'za ' '(ZA_MapAttach' \
              'za-fläche ' 'za-markierung ' 'za-punkt ' 'zagen ' '(setvar' '(load' '(s:'; do
  printf '%s\n' "${heads[@]}" | grep -qxF -- "$wanted" || fail "head not known: '$wanted'"
done

# One string of every head, planted outside the builder (the family heads with a function name).
for head in "${heads[@]}"; do
  case "$head" in
    *:) text="${head}ANDERS) " ;;
    \(*) text="$head \\\"x\\\") " ;;
    *) text="${head}42 " ;;
  esac
  expect fail src/projects/wdtapm.cpp "const QString text = QStringLiteral(\"$text\");"
done

# Written other ways: upper case, after blanks, as u"" with an escape, split in two.
expect fail src/projects/tab_zeichn.cpp 'ACADCMD(QStringLiteral("(COMMAND \"ropenex&") + path + QStringLiteral("\") "));'
expect fail src/balances/zoom.cpp 'send(QString(u"  (C:OBJZEIG \"") + id);'
expect fail src/catalogue/draw.h 'const QString prefix = QString::fromUtf16(u"za-fl\u00e4che ");'
expect fail src/catalogue/draw.cpp 'const char *text = "za-mark" "ierung ";'
expect fail src/acad/acadnew.cpp 'const QString c = QStringLiteral("(F:STANDARD) ");'

# One literal, or other non-result, per sender.
expect fail src/projects/wdtapm.cpp 'ACADCMD(QStringLiteral("_zoom _e "));'
expect fail src/projects/wdtapm.cpp 'ACADCMD(lineEdit->text());'
expect fail src/projects/wdtapm.cpp 'ACADCMD(acad::cmd::DC2(key).text());'
expect fail src/projects/wdtapm.cpp 'document.call(QStringLiteral("SendCommand"), {QStringLiteral("_qsave ")});'
expect fail src/projects/wdtapm.cpp 'document.call(u"sendcommand"_s, {file});'
expect fail src/projects/wdtapm.cpp 'const QString member = QStringLiteral("SendCommand");'
expect fail src/balances/viewer.cpp 'client.execute(QStringLiteral("_regen "));'
expect fail src/balances/viewer.cpp 'map->EXECUTE(text);'
expect fail src/balances/viewer.cpp 'kv::ddeExecute(conversation, QByteArray("_regen "));'
expect fail src/balances/viewer.cpp 'return acad::CommandText::built(text);'

# Builder results, the bridge itself, the receiver, and code that only looks alike.
expect pass src/projects/wdtapm.cpp 'ACADCMD(acad::cmd::DP3());'
expect pass src/projects/wdtapm.cpp 'acad::sendCommand(acad::cmd::DC2(key));'
expect pass src/projects/wdtapm.cpp '
void insertTemplate(const QString &file)
{
    const acad::CommandText command = acad::cmd::TB1(file);
    if (command.isRefused())
        return;
    document.call(QStringLiteral("SendCommand"), {command.text()});
}'
expect pass src/projects/wdtapm.cpp 'void send(const acad::CommandText &command) { client.execute(command.text()); }'
expect pass src/acad/commandstrings.cpp 'return QStringLiteral("(command \"_zoom\" \"_e\") ");'
expect pass src/acad/acadcmd.cpp 'document.call(QStringLiteral("SendCommand"), {command});'
expect pass src/cadsim/lispresponder.cpp 'match("(setvar \"users1\" (map_version)) ");'
expect pass src/frame/dispatch.cpp 'if (command.isEmpty()) run(command); // (command "x") in a comment'
expect pass src/frame/paths.cpp 'const QString drive = QStringLiteral("(C:\\ZONARA) "); const QString z = QStringLiteral("zahl ");'
expect pass src/frame/start.cpp 'QProcess::execute(program, arguments);'
exit "$failures"
