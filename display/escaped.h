// Text from outside the program (an environment variable, a file name from
// one) made safe to show in a message of one line: printable ASCII stays as
// it is, a backslash and a double quote get a backslash, and every other byte
// (line breaks, escape sequences, anything not ASCII) is shown as \n, \t, \r
// or \xNN, so nothing reaches the terminal but the characters shown.
#pragma once
#include <string>
#include <string_view>

namespace display {

std::string escaped(std::string_view text);

}  // namespace display
