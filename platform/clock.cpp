// Calendar views of the injected clock. Local time follows TZ, as the C library reads it.
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace pv {

namespace {
std::tm toTm(const Clock& clock, bool utc) {
  std::int64_t ms = clock.epochMs();
  // Floor division, so times before 1970 still land on the right second.
  std::time_t secs = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
  std::tm tm{};
  if (utc)
    gmtime_r(&secs, &tm);
  else {
    tzset();
    localtime_r(&secs, &tm);
  }
  return tm;
}

Date toDate(const std::tm& tm) {
  return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
}  // namespace

Date localDate(const Clock& clock) { return toDate(toTm(clock, false)); }

Date utcDate(const Clock& clock) { return toDate(toTm(clock, true)); }

std::string formatDate(const Clock& clock, const char* format, bool utc) {
  std::tm tm = toTm(clock, utc);
  char buf[256];
  std::size_t n = std::strftime(buf, sizeof buf, format, &tm);
  return std::string(buf, n);
}

bool parseLocalDateTime(const std::string& text, std::int64_t& epochMs) {
  int y, mo, d, h, mi, s;
  char tail;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return false;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;  // let the zone rules decide
  tzset();
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return false;
  // mktime normalises out-of-range days (Feb 31): refuse those rather than silently moving the date.
  if (tm.tm_mday != d || tm.tm_mon != mo - 1) return false;
  epochMs = static_cast<std::int64_t>(t) * 1000;
  return true;
}

}  // namespace pv
