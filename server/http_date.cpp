/*
 * Formats and parses HTTP dates in GMT with integer civil-calendar arithmetic instead of the C
 * library's time functions; both directions convert through a count of days since 1970-01-01.
 */
#include "server/http_date.h"

#include <cstdio>
#include <cstring>

static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 1970-01-01 of a civil date (proleptic Gregorian), without the C library's time zones.
static long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Treats January and February as months of the previous year, so the leap day ends the year;
  // tracing 1970-01-01 gives era 4, yoe 369, doy 306, doe 135080 and a result of 0.
  y -= m <= 2;
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

std::string httpDate(std::time_t t) {
  long long secs = static_cast<long long>(t);
  // Floors negative times: a t of -1 gives day -1 and rem 86399, so 1969-12-31 23:59:59.
  long long z = (secs >= 0 ? secs : secs - 86399) / 86400;
  long long rem = secs - z * 86400;
  long long dayNo = z;
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = static_cast<long long>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so 10 and 11 map to January and February, and the next line moves
  // the year forward by one.
  unsigned m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
  // For day -1 the remainder is -1, and adding 11 keeps the value positive: index 3, Wednesday.
  int wd = static_cast<int>(((dayNo % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02u %s %04lld %02lld:%02lld:%02lld GMT", days[wd], d, months[m - 1], y,
                rem / 3600, rem / 60 % 60, rem % 60);
  return buf;
}

static int monthIndex(const char* m) {
  for (int i = 0; i < 12; ++i)
    if (std::strncmp(m, months[i], 3) == 0 && m[3] == '\0') return i;
  return -1;
}

std::optional<std::time_t> parseHttpDate(std::string_view sv) {
  std::string s(sv);
  char wd[16] = {0}, mon[8] = {0};
  int d = 0, y = 0, hh = 0, mm = 0, ss = 0, n = 0;
  bool ok = false;
  // %n records where matching stopped; requiring it to equal the length rejects any trailing text.
  if (std::sscanf(s.c_str(), "%3s, %2d %3s %4d %2d:%2d:%2d GMT%n", wd, &d, mon, &y, &hh, &mm, &ss, &n) == 7 &&
      static_cast<size_t>(n) == s.size()) {
    ok = true;  // IMF-fixdate
  } else if (std::sscanf(s.c_str(), "%15[A-Za-z], %2d-%3s-%2d %2d:%2d:%2d GMT%n", wd, &d, mon, &y, &hh, &mm, &ss,
                         &n) == 7 &&
             static_cast<size_t>(n) == s.size()) {
    // Two-digit years below 70 become 20xx and the rest 19xx: 69 gives 2069, and 70 gives 1970.
    y += y < 70 ? 2000 : 1900;  // RFC 850
    ok = true;
  } else if (std::sscanf(s.c_str(), "%3s %3s %2d %2d:%2d:%2d %4d%n", wd, mon, &d, &hh, &mm, &ss, &y, &n) == 7 &&
             static_cast<size_t>(n) == s.size()) {
    ok = true;  // asctime
  }
  int m = ok ? monthIndex(mon) : -1;
  if (m < 0 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 60) return std::nullopt;
  long long days = daysFromCivil(y, static_cast<unsigned>(m + 1), static_cast<unsigned>(d));
  return static_cast<std::time_t>(days * 86400 + hh * 3600 + mm * 60 + ss);
}
