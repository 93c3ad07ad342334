/*
 * Works out the report and exit code due for a match task and its answer. Cursor feeds bytes to
 * the readers, which hand back the message of the first fault or nothing; ExpectedMatchVerdict
 * runs them in turn and adds a report line before each stage, so a fault in a later stage leaves
 * the earlier lines standing. ParseMatchTask shares the task reader with it, while
 * ParseMatchAnswer checks the answer's form alone, without looking words up. ShortestCommonLength
 * supplies the length that the reported one is compared with.
 */
#include "testing/match_model.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <utility>

namespace reference {
namespace {

constexpr int kEnd = -1;

// Bytes of a file, read forward.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  // The cast to unsigned keeps bytes from 128 up positive; as a signed char, 0xFF would look like
  // kEnd.
  int Peek() const { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : kEnd; }
  void Next() { ++at_; }
  // Bytes up to a CR, a Ctrl-Z or the end, at most `limit` of them.
  std::string Line(std::size_t limit) {
    // The byte that stopped the line stays unread, for SkipLine, Take or OnlyBlanksLeft to deal
    // with.
    std::string line;
    while (line.size() < limit && Peek() != kEnd && Peek() != 13 && Peek() != 26) {
      line += static_cast<char>(Peek());
      Next();
    }
    return line;
  }
  // Past the first CR and an LF right behind it; stops in front of a Ctrl-Z.
  void SkipLine() {
    // An LF without a CR in front does not end a line and is passed over like other bytes.
    while (Peek() != kEnd && Peek() != 26) {
      int byte = Peek();
      Next();
      if (byte == 13) {
        if (Peek() == 10)
          Next();
        return;
      }
    }
  }
  bool Take(int byte) {
    if (Peek() != byte)
      return false;
    Next();
    return true;
  }
  // Only TAB, LF, CR and space up to the end or a Ctrl-Z.
  bool OnlyBlanksLeft() {
    for (int byte = Peek(); byte != kEnd && byte != 26; Next(), byte = Peek()) {
      if (byte != 9 && byte != 10 && byte != 13 && byte != 32)
        return false;
    }
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

// The report opens with a line of this many hyphens.
constexpr std::size_t kSeparatorWidth = 56;
constexpr std::string_view kIoError = "ERROR: I/O error occured!";
constexpr std::string_view kNotAccepted = "RESULT: Solution NOT accepted!";

// Reads one collection; gives the reader's message when the file is refused
// there, else nothing.
std::optional<std::string_view> ReadCollection(Cursor& cursor, std::vector<std::string>& strings) {
  // Line ends count as blanks here, so the count may stand several lines down.
  while (cursor.Peek() >= 0 && cursor.Peek() <= 32 && cursor.Peek() != 26)
    cursor.Next();
  std::string token;
  while (token.size() < 32 && cursor.Peek() >= 33) {
    token += static_cast<char>(cursor.Peek());
    cursor.Next();
  }
  // No token at all means a count of 0, so an empty file reads as two empty collections.
  std::optional<std::int32_t> count = token.empty() ? 0 : ParseIntegerText(token);
  cursor.SkipLine();
  if (!count)
    return kIoError;
  if (*count < 0 || *count > 100)
    return "ERROR: The size of collection is wrong!";
  // A file that ends early yields empty strings for the lines it lacks; a line over 50 bytes is
  // cut, its tail dropped by SkipLine.
  for (int i = 0; i < *count; ++i) {
    strings.push_back(cursor.Line(50));
    cursor.SkipLine();
    if (!std::all_of(strings.back().begin(), strings.back().end(), IsCapital))
      return "ERROR: Wrong character in input!";
  }
  return std::nullopt;
}

// The message of the first fault in the task's collections, or nothing.
std::optional<std::string_view> ReadTask(std::string_view bytes, MatchCollections& task) {
  Cursor cursor(bytes);
  std::optional<std::string_view> fault = ReadCollection(cursor, task.first);
  return fault ? fault : ReadCollection(cursor, task.second);
}

// One representation line read letter by letter, each word looked up as it
// ends, so that the first fault on the line is the one named; the spelled
// string, or the message.
std::optional<std::string_view> ReadRepresentation(Cursor& cursor,
                                                   const std::vector<std::string>& strings,
                                                   std::string& spelled) {
  std::string word;
  std::size_t words = 0;
  auto end_word = [&]() -> std::optional<std::string_view> {
    // Tested before the lookup, so an empty string in the collection cannot stand as a word.
    if (word.empty())
      return "ERROR: Zero-length string in representation!";
    if (std::find(strings.begin(), strings.end(), word) == strings.end())
      return "ERROR: String in representation does not exist!";
    if (words == 10200)
      return "ERROR: Too many strings in representation!";
    ++words;
    spelled += word;
    word.clear();
    return std::nullopt;
  };
  for (;;) {
    const int byte = cursor.Peek();
    if (byte == kEnd || byte == 13 || byte == 26)
      return end_word();
    cursor.Next();
    if (byte == '+') {
      if (std::optional<std::string_view> fault = end_word())
        return fault;
    } else if (IsCapital(static_cast<char>(byte))) {
      // The collection's strings have at most 50 letters, so a 51st settles that the word is not
      // there.
      if (word.size() == 50)
        return "ERROR: String in representation does not exist!";
      word += static_cast<char>(byte);
    } else {
      return "ERROR: Wrong character in output!";
    }
  }
}

// Words of 1 to 50 capitals joined by single '+', at most 10200 of them.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
  // Starting with one empty word makes an empty line, a leading or trailing '+' and a doubled '+'
  // all leave an empty word, which is refused below.
  std::vector<std::string> words(1);
  for (char c : line) {
    if (c == '+') {
      words.emplace_back();
    } else if (IsCapital(c)) {
      words.back() += c;
    } else {
      return std::nullopt;
    }
  }
  for (const std::string& word : words) {
    if (word.empty() || word.size() > 50)
      return std::nullopt;
  }
  if (words.size() > 10200)
    return std::nullopt;
  return words;
}

std::string StripLeadingZeros(std::string_view digits) {
  std::size_t first = digits.find_first_not_of('0');
  return std::string(first == std::string_view::npos ? "" : digits.substr(first));
}

}  // namespace

// The sign comes first, then the '$': "-$A" is -10, while "$-A" is refused.
std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const bool hex = !text.empty() && text[0] == '$';
  if (hex)
    text.remove_prefix(1);
  const std::string_view allowed = hex ? "0123456789ABCDEFabcdef" : "0123456789";
  if (text.empty() || text.find_first_not_of(allowed) != std::string_view::npos)
    return std::nullopt;
  // Leading zeros must not count towards the digit limit, which keeps the value well inside 64
  // bits; an all-zero text becomes empty and gives 0.
  const std::string digits = StripLeadingZeros(text);
  if (digits.size() > (hex ? 8u : 10u))
    return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    // The position in `allowed` is the digit's value; lower case is folded first, so 'f' is found
    // at 15 and not at 21.
    const auto digit =
        static_cast<std::int64_t>(allowed.find(static_cast<char>(c < 'a' ? c : c - 'a' + 'A')));
    value = value * (hex ? 16 : 10) + digit;
  }
  // Hexadecimal fills all 32 bits and may wrap, so $FFFFFFFF is -1; decimal must fit the signed
  // range, so 2147483648 is refused and -2147483648 is not.
  if (hex) {
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }
  if (negative)
    value = -value;
  if (value < INT32_MIN || value > INT32_MAX)
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<MatchCollections> ParseMatchTask(std::string_view bytes) {
  MatchCollections task;
  if (ReadTask(bytes, task))
    return std::nullopt;
  return task;
}

std::optional<MatchAnswer> ParseMatchAnswer(std::string_view bytes) {
  Cursor cursor(bytes);
  std::string text = cursor.Line(255);
  // Without the min, a line of spaces alone would pass npos to substr, which throws; this way it
  // becomes an empty text and is refused.
  std::optional<std::int32_t> length = ParseIntegerText(
      std::string_view(text).substr(std::min(text.find_first_not_of(' '), text.size())));
  if (!length)
    return std::nullopt;
  MatchAnswer answer;
  answer.length = *length;
  if (answer.length != 0) {
    for (std::vector<std::string>* words : {&answer.first, &answer.second}) {
      if (!cursor.Take(13) || !cursor.Take(10))
        return std::nullopt;
      std::optional<std::vector<std::string>> line = SplitWords(cursor.Line(SIZE_MAX));
      if (!line)
        return std::nullopt;
      *words = std::move(*line);
    }
  }
  if (!cursor.OnlyBlanksLeft())
    return std::nullopt;
  return answer;
}

// A Dijkstra search: a state is the side that is ahead with its unmatched text, its cost the
// length written by that side. For {AB} and {A, BAB}: AB leads at cost 2, A leaves B at cost 2,
// BAB puts the second side ahead by AB at 2 + 3 - 1 = 4, and AB closes the gap, giving 4.
std::int32_t ShortestCommonLength(const MatchCollections& task) {
  const std::vector<std::string>* sides[2] = {&task.first, &task.second};
  for (const std::string& s : task.first) {
    if (s.empty())
      return 0;
  }
  // The side that is ahead and the text by which it is ahead.
  using Overhang = std::pair<int, std::string>;
  using Entry = std::pair<std::int32_t, Overhang>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  for (const std::string& s : task.first)
    queue.push({static_cast<std::int32_t>(s.size()), {0, s}});
  std::set<Overhang> done;
  while (!queue.empty()) {
    // Copied, since the pop and the pushes below would leave a reference dangling.
    auto [length, overhang] = queue.top();
    queue.pop();
    // Costs never fall along a path, so the first time a state is taken its length is the least;
    // overhangs are suffixes of the given strings, so the states run out.
    if (!done.insert(overhang).second)
      continue;
    const auto& [ahead, text] = overhang;
    // Tested when taken and not when pushed, so that a shorter one still queued comes first.
    if (text.empty())
      return length;
    for (const std::string& t : *sides[1 - ahead]) {
      if (t.empty())
        continue;
      // Equal texts take this branch and leave an empty overhang at unchanged length.
      if (text.starts_with(t)) {
        queue.push({length, {ahead, text.substr(t.size())}});
      } else if (t.starts_with(text)) {
        queue.push({length + static_cast<std::int32_t>(t.size() - text.size()),
                    {1 - ahead, t.substr(text.size())}});
      }
    }
  }
  return 0;
}

std::optional<std::string> Spell(const std::vector<std::string>& words,
                                 const std::vector<std::string>& strings) {
  std::string spelled;
  for (const std::string& word : words) {
    if (std::find(strings.begin(), strings.end(), word) == strings.end())
      return std::nullopt;
    spelled += word;
  }
  return spelled;
}

MatchVerdict ExpectedMatchVerdict(const std::optional<std::string_view>& in,
                                  const std::optional<std::string_view>& out) {
  MatchVerdict verdict{std::string(kSeparatorWidth, '-') + "\r\n", 0};
  auto line = [&](std::string_view text) { verdict.report += std::string(text) + "\r\n"; };
  auto end = [&](std::string_view text, int exit_code) {
    line(text);
    verdict.exit_code = exit_code;
    return verdict;
  };
  auto reject = [&](std::string_view text) {
    line(text);
    return end(kNotAccepted, 102);
  };

  line("Reading input file...");
  MatchCollections task;
  if (!in)
    return end(kIoError, 101);
  if (std::optional<std::string_view> fault = ReadTask(*in, task))
    return end(*fault, 101);

  line("Reading output file...");
  if (!out)
    return end(kIoError, 103);
  Cursor cursor(*out);
  const std::string text = cursor.Line(255);
  // Spaces may lead; nothing may follow.
  std::optional<std::int32_t> length = ParseIntegerText(
      std::string_view(text).substr(std::min(text.find_first_not_of(' '), text.size())));
  if (!length)
    return reject("ERROR: Wrong length of shortest string!");
  std::string first, second;
  if (*length != 0) {
    const std::pair<const Strings*, std::string*> lines[] = {{&task.first, &first},
                                                             {&task.second, &second}};
    for (const auto& [strings, spelled] : lines) {
      if (!cursor.Take(13) || !cursor.Take(10))
        return reject("ERROR: Missing line break in output!");
      if (std::optional<std::string_view> fault = ReadRepresentation(cursor, *strings, *spelled))
        return reject(*fault);
    }
  }
  if (!cursor.OnlyBlanksLeft())
    return reject("ERROR: Trash in the end of file!");
  line("The length of solution: " + std::to_string(*length));

  // A negative length becomes a huge unsigned value in the comparison below, so it fails there.
  if (*length != 0) {
    line("Verifying the solution...");
    // Only the first representation is measured.
    if (first.size() != static_cast<std::size_t>(*length)) {
      return reject(
          "ERROR: Reported length of shortest string found does not match the length of "
          "representation!");
    }
    if (first != second)
      return reject("ERROR: Representations do not match!");
  }

  line("Solving the task...");
  const std::int32_t tester = ShortestCommonLength(task);
  line("Tester's solution's length: " + std::to_string(tester));
  if (tester == *length)
    return end("RESULT: Solution ACCPETED!", 0);
  // A nonzero length reaching this point has been verified, so one shorter than the tester's, or
  // one where the tester found none, goes against the solver: 5 against 7 ends with 101, while 9
  // or 0 against 7 is not accepted.
  if (*length != 0 && (*length < tester || tester == 0))
    return end("ERROR: Solver is incorrect!", 101);
  return end(kNotAccepted, 102);
}

}  // namespace reference
