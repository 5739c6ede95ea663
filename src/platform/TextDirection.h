// Values inside translated sentences of a window written right to left: a path, a file name, a
// size with its unit, a date or a time keeps its own left-to-right order only as one isolated run.
#pragma once

#include <QString>

#include <string>

namespace rnx10 {

// Whether the windows of this process are laid out right to left: set when a translation that
// is written that way is installed in a GUI application. Never for command-line programs, whose
// output goes to files and terminals.
bool rightToLeftWindows();
void setRightToLeftWindows(bool rightToLeft);

// text between U+2066 (left-to-right isolate) and U+2069 (pop directional isolate) in a window
// laid out right to left; text as it is everywhere else, so English texts stay byte for byte.
std::string leftToRightRun(const std::string &text);
QString leftToRightRun(const QString &text);

// A translated line read as a sentence of a right-to-left window even when it starts with a name
// written left to right ("atd ..."): U+200F (right-to-left mark) before it there; as it is
// elsewhere. For windows only: a terminal shows the mark as an escape.
QString rightToLeftLine(const QString &text);

} // namespace rnx10
