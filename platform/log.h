#pragma once
// Console lines. Every diagnostic of the game goes through here, one line each, to standard output.

#include <functional>
#include <string>
#include <string_view>

namespace pv {

// Writes one console line (a trailing newline is added) and flushes.
void print(std::string_view line);

// Tests may capture console lines; the sink also receives every line. Pass nullptr to clear.
void setPrintSink(std::function<void(const std::string&)> sink);

}  // namespace pv
