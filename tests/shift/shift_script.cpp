// Scripts for the headless runner (see shift_runner.h). Apart from the runner's other helpers, so
// that the level bots build without the test framework (the benchmarks and review tools use them).
#include <sstream>

#include "shift_runner.h"

namespace shifttest {

namespace {
std::string fmt(Point p) {
  std::ostringstream s;
  s << p.x << " " << p.y;
  return s.str();
}
}  // namespace

Script& Script::wait(long ms) { return line("wait " + std::to_string(ms)); }
Script& Script::tap(Point p) { return line("tap " + fmt(p)); }
Script& Script::drag(Point from, Point to, long ms) {
  return line("drag " + fmt(from) + " " + fmt(to) + " " + std::to_string(ms));
}
Script& Script::offer(Point item) {
  for (const Point& z : zones_) drag(item, z);
  return *this;
}
Script& Script::line(const std::string& text) {
  lines_.push_back(text);
  return *this;
}
std::string Script::text() const {
  std::string t;
  for (const auto& l : lines_) t += l + "\n";
  return t + "quit\n";
}

}  // namespace shifttest
