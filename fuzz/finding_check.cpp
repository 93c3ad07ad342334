/*
 * Holds one recorded finding against the files the checker read and ends the process through
 * Require at the first mismatch. The checks go from presence to the rendered lines to the place,
 * so an accepted run or a finding without a place stops early.
 */
#include "fuzz/finding_check.h"

#include <string>

#include "fuzz/fuzz_input.h"
#include "judgeadapt/jury.h"
#include "testing/place.h"

namespace fuzz {
namespace {

// An empty text passes, while a last line without its newline fails.
bool PrintableLines(const std::string& lines, std::size_t first_limit) {
  std::size_t limit = first_limit;
  std::size_t length = 0;
  for (char c : lines) {
    if (c == '\n') {
      if (length > limit)
        return false;
      length = 0;
      // first_limit holds for the first line alone; the lines below it are held to the context
      // width.
      limit = platform::kContextWidth;
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
      return false;
    ++length;
  }
  return length == 0;
}

}  // namespace

void RequireFinding(const platform::Finding& finding, bool accepted, ReadFile input,
                    ReadFile output) {
  Require(finding.Empty() == accepted, "a finding where the answer is accepted, or none where not");
  if (accepted)
    return;
  // The longest verdict word, and a path longer than any line shows.
  const std::string jury = judgeadapt::JuryLines({judgeadapt::Verdict::Kind::kWrongAnswer, ""},
                                                 finding, std::string(300, 'p'));
  Require(PrintableLines(jury, judgeadapt::kJuryLineLimit),
          "a jury line too long or not printable");
  Require(PrintableLines(judgeadapt::TeamLine(finding), judgeadapt::kJuryLineLimit),
          "a team line too long or not printable");
  if (!finding.placed)
    return;
  Require(finding.file == input.name || finding.file == output.name, "a place in no file");
  const std::string_view bytes = finding.file == input.name ? input.bytes : output.bytes;
  // An offset equal to the size is allowed: in a 10-byte file the offsets 0 to 10 pass, 10 being
  // its end.
  Require(finding.place.offset <= bytes.size(), "a place past the end of its file");
  const platform::Place place = reference::PlaceIn(bytes, finding.place.offset);
  Require(finding.place.line == place.line && finding.place.column == place.column,
          "a line or column that is not the offset's");
}

}  // namespace fuzz
