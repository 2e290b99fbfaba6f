#pragma once
// Console lines. Every diagnostic of the game goes through here, one line each, to standard output.

#include <functional>
#include <string>
#include <string_view>

namespace pv {

// Writes one console line (a trailing newline is added) and flushes.
void print(std::string_view line);

// Text fit for a diagnostic: bytes outside printable ASCII as \xNN, cut after `most` bytes of the
// input with "..." (a message never echoes a whole huge word or raw binary).
std::string excerpt(std::string_view text, std::size_t most = 40);

// Tests may capture console lines; the sink also receives every line. Pass nullptr to clear.
void setPrintSink(std::function<void(const std::string&)> sink);

}  // namespace pv
