// Console lines: one per call, to standard output, flushed so a crash never loses the last ones.
#include "platform/log.h"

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

void setPrintSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace pv
