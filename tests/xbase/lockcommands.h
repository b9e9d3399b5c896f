#pragma once

#include <QString>

#include <functional>

namespace xbase {
class Table;
}

namespace xbasetest {

// Runs one command of the lock scenarios on a handle and gives its answer;
// the same commands drive a handle in this process and one in a second
// process (lockprobe), so one scenario checks both.
//   open <table> shared|exclusive   -> ok | error <code>
//   goto <n>                        -> ok
//   rlock | flock                   -> true | false
//   put <number>                    -> ok | error <code>   (field 1 of the current record, saved)
//   append <number>                 -> ok | error <code>
//   unlock | close                  -> ok
// and for orders (a table with a text field CODE_NR):
//   openordered <table>             -> ok      (shared, production index, order CODE_NR on UPPER(CODE_NR))
//   openwait <table>                -> ok      (the same, tried again while it is refused; says
//                                               "waiting" first when it was)
//   openadding <table> <tag>        -> ok      (the same, with the order <tag> on CODE_NR declared
//                                               too: a file that lacks it is built anew)
//   seek <text>                     -> <recNo> | eof
//   putcode <text> | appendcode <text> -> ok | error <code>
//   walk                            -> <recCount>:<code>,<code>,...  (the order from the top)
//   pack                            -> ok | error <code>
// and for edits of whole records (any table):
//   set <field> <text>              -> ok      (put into the buffer, not saved; a number for N fields)
//   save | delete                   -> ok | error <code>[/<finer code>]   (a save another
//                                               workstation's write refuses keeps the edit)
//   get <field>                     -> <value>  (text without trailing blanks)
//   deleted                         -> true | false
//   refresh                         -> ok      (the record read anew, the edit dropped)
QString runLockCommand(xbase::Table &table, const QString &line,
                       const std::function<void(const QString &)> &say = {});

} // namespace xbasetest
