#include "judgeadapt/jury.h"

#include "judgeadapt/task.h"

namespace judgeadapt {
namespace {

// A path longer than this is shown by its end, where its file name is.
constexpr std::size_t kShownPathLength = 60;
constexpr std::string_view kCut = "...";

// `text` as one line of printable ASCII of at most `limit` bytes.
std::string OneLine(std::string_view text, std::size_t limit) {
  std::string line;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    line += byte >= 0x20 && byte < 0x7f ? c : '?';
  }
  if (line.size() > limit)
    line = line.substr(0, limit - kCut.size()) + std::string(kCut);
  return line;
}

std::string ShownPath(std::string_view path) {
  std::string shown = platform::Shown(path, path.size());
  if (shown.size() > kShownPathLength)
    shown = std::string(kCut) + shown.substr(shown.size() - (kShownPathLength - kCut.size()));
  return shown;
}

std::string PlaceText(const platform::Place& place) {
  return "line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
}

}  // namespace

std::string JuryLines(const Verdict& verdict, const platform::Finding& finding,
                      std::string_view file) {
  std::string line = std::string(KindName(verdict.kind)) + ": ";
  if (finding.Empty())
    return OneLine(line + (verdict.reason.empty() ? "the report says why" : verdict.reason),
                   kJuryLineLimit) +
           "\n";
  // A fault in no file, as the checker's own solver's, has no place.
  if (!file.empty()) {
    line += ShownPath(file);
    if (finding.placed)
      line +=
          ", " + PlaceText(finding.place) + " (byte " + std::to_string(finding.place.offset) + ")";
    line += ": ";
  }
  line += finding.cause;
  if (!finding.expected.empty())
    line += "; expected " + finding.expected;
  if (!finding.found.empty())
    line += std::string(finding.expected.empty() ? "; found " : ", found ") + finding.found;
  std::string lines = OneLine(line, kJuryLineLimit) + "\n";
  for (const std::string& context : finding.context)
    lines += OneLine(context, platform::kContextWidth) + "\n";
  return lines;
}

// `number` with its digits in groups of three: no four bytes of it in a
// row are digits, which a file of numbers could hold.
std::string Grouped(std::uint64_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    if (at > 0 && (digits.size() - at) % 3 == 0)
      grouped += ',';
    grouped += digits[at];
  }
  return grouped;
}

std::string TeamLine(const platform::Finding& finding) {
  if (finding.team.empty())
    return "";
  // A number never stands between two spaces, as in a file of numbers.
  std::string where = "your output";
  if (finding.placed)
    where += ", line " + Grouped(finding.place.line) + ", column " + Grouped(finding.place.column);
  return OneLine(where + ": " + finding.team, kJuryLineLimit) + "\n";
}

}  // namespace judgeadapt
