// The bytes a finding shows, and the places it names of a file read in
// buffers cut anywhere.
#include "platform/finding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/place.h"

namespace {

struct ShownCase {
  std::string bytes;
  std::string shown;
};

TEST(Finding, ShowsBytesAsOneLineOfPrintableAscii) {
  const ShownCase kCases[] = {
      {"AB+C", "AB+C"},
      {"2 \r\n", "2 \\r\\n"},
      {std::string("\0\x1a\x7f\xff\t", 5), "\\x00\\x1A\\x7F\\xFF\\x09"},
      {std::string(30, 'x'), std::string(30, 'x')},
      {std::string(31, 'x'), std::string(30, 'x') + "..."},
  };
  for (const ShownCase& c : kCases)
    EXPECT_EQ(platform::Shown(c.bytes), c.shown) << c.bytes;
  EXPECT_EQ(platform::Quoted("a\n"), "\"a\\n\"");
  EXPECT_EQ(platform::Quoted(std::string(31, 'x')), "\"" + std::string(30, 'x') + "\"...");
}

// Every byte's place, asked for in order as a reader asks, with the file
// cut into buffers of each size from 1 to a few more than its longest
// line.
TEST(Finding, PlacesEveryByteAcrossBufferBoundaries) {
  const std::string file = "2 3\r\n\n1 0 1\n" + std::string(40, 'A') + "\n\n\nxy";
  for (std::size_t size = 1; size <= 48; ++size) {
    platform::PlaceCounter counter;
    counter.Count();
    for (std::size_t start = 0; start < file.size(); start += size) {
      const std::string buffer = file.substr(start, size);
      const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
      for (std::size_t at = 0; at < buffer.size(); at += 1 + at % 3) {
        const platform::Place place = counter.At(bytes, at);
        const platform::Place expected = reference::PlaceIn(file, start + at);
        ASSERT_EQ(place.offset, expected.offset) << size;
        ASSERT_EQ(place.line, expected.line) << size << " at " << start + at;
        ASSERT_EQ(place.column, expected.column) << size << " at " << start + at;
      }
      counter.Leave(bytes, buffer.size());
    }
    const platform::Place end = counter.At(nullptr, 0);
    EXPECT_EQ(end.line, reference::PlaceIn(file, file.size()).line);
    EXPECT_EQ(end.column, reference::PlaceIn(file, file.size()).column);
  }
}

// A reader's way through a file cut into buffers of each size: runs of
// blanks and line ends passed by the counter's scan, every other byte
// taken one at a time, the place asked for now and then; every place asked
// for is the byte's own.
TEST(Finding, PlacesWhatTheScansPassAndWhatIsTakenByteByByte) {
  using Blanks =
      platform::AnyOf<platform::OneByte<' '>, platform::OneByte<'\r'>, platform::OneByte<'\n'>>;
  std::string file = "2\r\n  \n";
  for (int k = 0; k < 40; ++k)
    file += std::string(k % 7, 'A') + std::string(k % 3 + 1, '\n') + std::string(k % 5, ' ') +
            (k % 4 == 0 ? std::string(300, '\n') : "\r\n");
  for (std::size_t size : {1, 2, 3, 7, 31, 32, 33, 64, 127, 128, 129, 500, 4096}) {
    platform::PlaceCounter counter;
    counter.Count();
    int step = 0;
    for (std::size_t start = 0; start < file.size(); start += size) {
      const std::string buffer = file.substr(start, size);
      const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
      for (std::size_t at = 0; at < buffer.size();) {
        if (Blanks::Has(bytes[at]))
          at = static_cast<std::size_t>(
              counter.Skip<Blanks>(bytes, bytes + at, bytes + buffer.size()) - bytes);
        else
          ++at;
        if (++step % 3 != 0)
          continue;
        const platform::Place place = counter.At(bytes, at);
        const platform::Place expected = reference::PlaceIn(file, start + at);
        ASSERT_EQ(place.offset, expected.offset) << size;
        ASSERT_EQ(place.line, expected.line) << size << " at " << start + at;
        ASSERT_EQ(place.column, expected.column) << size << " at " << start + at;
      }
      counter.Leave(bytes, buffer.size());
    }
    const platform::Place end = counter.At(nullptr, 0);
    EXPECT_EQ(end.line, reference::PlaceIn(file, file.size()).line) << size;
    EXPECT_EQ(end.column, reference::PlaceIn(file, file.size()).column) << size;
  }
}

TEST(Finding, KnowsTheOffsetAloneUnlessCounting) {
  platform::PlaceCounter counter;
  const std::string buffer = "ab\ncd";
  const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
  counter.Leave(bytes, buffer.size());
  const platform::Place place = counter.At(bytes, 4);
  EXPECT_EQ(place.offset, 9u);
  EXPECT_EQ(place.line, 0u);
  EXPECT_EQ(place.column, 0u);
}

}  // namespace
