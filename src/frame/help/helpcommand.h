#pragma once

#include <QString>

#include <variant>

namespace frame {

// The commands the program sends to its help viewer, by their numbers in the
// published interface of the help system.
enum class HelpCommand : int {
    DisplayTopic = 0,  // a page; the data: its name, none for the file's first page
    DisplayToc = 1,    // the contents
    DisplayIndex = 2,  // the index; the data: a keyword to select, or none
    KeywordLookup = 13, // the page of a keyword; the data: a HelpLookup
    HelpContext = 15,  // the page of a context number; the data: the number
    ALinkLookup = 19,  // the page of an associative link; the data: a HelpLookup
};

// A keyword or associative-link look-up: the word, the box shown when no page
// has it, the window type to show the page in, and whether the index opens at
// the word instead of the box.
struct HelpLookup
{
    QString keyword{};
    QString messageText{};  // empty: no box
    QString messageTitle{};
    QString windowType{};   // without the leading ">"
    bool indexOnFail = false;

    friend bool operator==(const HelpLookup &, const HelpLookup &) = default;
};

// The data of a command: none, a text (topic, index keyword), a context
// number, or a look-up.
using HelpData = std::variant<std::monostate, QString, int, HelpLookup>;

} // namespace frame
