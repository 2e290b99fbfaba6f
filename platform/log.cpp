// Console lines: one per call, to standard output, flushed so a crash never loses the last ones.
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace pv {

namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void print(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  if (sink()) sink()(std::string(line));
}

std::string excerpt(std::string_view text, std::size_t most) {
  std::string out;
  const std::size_t n = std::min(text.size(), most);
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      static const char* kHex = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (text.size() > most) out += "...";
  return out;
}

void setPrintSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace pv
