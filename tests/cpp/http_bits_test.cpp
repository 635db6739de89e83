/*
 * Tests the HTTP helpers: date formatting and parsing in the three accepted forms, Range parsing
 * against a 100-byte and an empty resource, and content types by extension, then by leading bytes.
 */
#include <gtest/gtest.h>

#include "server/http_date.h"
#include "server/mime.h"
#include "server/ranges.h"

TEST(HttpDate, FormatsAndReadsAllThreeForms) {
  EXPECT_EQ(httpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(httpDate(1781481600), "Mon, 15 Jun 2026 00:00:00 GMT");
  EXPECT_EQ(httpDate(951782400), "Tue, 29 Feb 2000 00:00:00 GMT");
  // Every formatted date must parse back to the same second.
  for (std::time_t t : {std::time_t(0), std::time_t(784111777), std::time_t(1781481600 + 3723)})
    EXPECT_EQ(parseHttpDate(httpDate(t)), t);
  // The RFC 850 form and the asctime form of one instant both read to the same time.
  EXPECT_EQ(parseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), 784111777);
  EXPECT_EQ(parseHttpDate("Sun Nov  6 08:49:37 1994"), 784111777);
  // Trailing text after a valid date makes it unreadable.
  for (const char* bad : {"", "yesterday", "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 GMT x"})
    EXPECT_FALSE(parseHttpDate(bad)) << bad;
}

TEST(Ranges, ParsesLikeHttpServersDo) {
  // Each wanted pair is start then length, for a 100-byte resource.
  struct C { const char* h; RangeResult r; std::vector<std::pair<uint64_t, uint64_t>> want; };
  const C cases[] = {
      {"", RangeResult::Ok, {}},
      {"bytes=0-9", RangeResult::Ok, {{0, 10}}},
      {"bytes=90-", RangeResult::Ok, {{90, 10}}},
      {"bytes=-5", RangeResult::Ok, {{95, 5}}},
      {"bytes=-500", RangeResult::Ok, {{0, 100}}},
      {"bytes=95-200", RangeResult::Ok, {{95, 5}}},
      {"bytes=0-1, 4-5", RangeResult::Ok, {{0, 2}, {4, 2}}},
      {"bytes=100-", RangeResult::NoOverlap, {}},
      {"bytes=100-,0-0", RangeResult::Ok, {{0, 1}}},
      {"bytes=5-1", RangeResult::Invalid, {}},
      {"bytes=a-b", RangeResult::Invalid, {}},
      {"bytes=1", RangeResult::Invalid, {}},
      {"items=0-1", RangeResult::Invalid, {}},
      {"bytes=--1", RangeResult::Invalid, {}},
      {"bytes=-0", RangeResult::NoOverlap, {}},
      {"bytes=-0,-0", RangeResult::NoOverlap, {}},
      {"bytes=-0,5-5", RangeResult::Ok, {{5, 1}}},
  };
  for (const auto& c : cases) {
    std::vector<ByteRange> got;
    EXPECT_EQ(parseRanges(c.h, 100, got), c.r) << c.h;
    // A result other than Ok must leave the output list empty.
    if (c.r != RangeResult::Ok) EXPECT_TRUE(got.empty()) << c.h;
    if (c.r != RangeResult::Ok) continue;
    ASSERT_EQ(got.size(), c.want.size()) << c.h;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].start, c.want[i].first) << c.h;
      EXPECT_EQ(got[i].length, c.want[i].second) << c.h;
    }
  }
}

// Nothing of an empty resource can be selected: never a range that would end before it starts.
TEST(Ranges, EmptyResourceHasNoRange) {
  // On a zero-size resource, every spec here selects nothing.
  for (const char* h : {"bytes=0-", "bytes=0-0", "bytes=-1", "bytes=-0", "bytes=5-9"}) {
    std::vector<ByteRange> got;
    EXPECT_EQ(parseRanges(h, 0, got), RangeResult::NoOverlap) << h;
    EXPECT_TRUE(got.empty()) << h;
  }
}

TEST(Mime, ByExtensionThenByContent) {
  const std::pair<const char*, const char*> cases[] = {
      {"tala/index.html", "text/html; charset=utf-8"},
      {"a.JS", "text/javascript; charset=utf-8"},
      {"tess/core/tesseract-core-lstm.wasm.js", "text/javascript; charset=utf-8"},
      {"lib/pdfjs/pdf.min.mjs", "text/javascript; charset=utf-8"},
      {"sidebar.css", "text/css; charset=utf-8"},
      {"lib/yerel.json", "application/json"},
      {"icon-192.png", "image/png"},
      {"olcme-kitaplar.json.gz", "application/x-gzip"},
      {"OKU.txt", "text/plain; charset=utf-8"},
      {"OLCME-KUTUPHANESI-KURULUM.md", "text/plain; charset=utf-8"},
  };
  // With a known extension the data "x" is never consulted.
  for (auto [name, type] : cases) EXPECT_EQ(contentType(name, "x"), type) << name;
  EXPECT_EQ(contentType("noext", "<!DOCTYPE html><p>"), "text/html; charset=utf-8");
  EXPECT_EQ(contentType("noext", "plain words"), "text/plain; charset=utf-8");
  EXPECT_EQ(contentType("noext", std::string("\x1f\x8b\x08\0", 4)), "application/x-gzip");
  EXPECT_EQ(contentType("noext", std::string("\0\1\2", 3)), "application/octet-stream");
}
