#pragma once

#include <iosfwd>
#include <string_view>

namespace playtest {

class Playtest;

/// Does what each line says as soon as it has been read; docs/playtest.md has the language. The first line that is
/// bad, fails or makes the game throw ends it with a Failure that starts "<name>:<line number>:".
void RunScript(Playtest& play, std::istream& script, std::string_view name);

}  // namespace playtest
