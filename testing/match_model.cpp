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
  int Peek() const { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : kEnd; }
  void Next() { ++at_; }
  // Bytes up to a CR, a Ctrl-Z or the end, at most `limit` of them.
  std::string Line(std::size_t limit) {
    std::string line;
    while (line.size() < limit && Peek() != kEnd && Peek() != 13 && Peek() != 26) {
      line += static_cast<char>(Peek());
      Next();
    }
    return line;
  }
  // Past the first CR and an LF right behind it; stops in front of a Ctrl-Z.
  void SkipLine() {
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

std::optional<std::int32_t> ReadCount(Cursor& cursor) {
  while (cursor.Peek() >= 0 && cursor.Peek() <= 32 && cursor.Peek() != 26)
    cursor.Next();
  std::string token;
  while (token.size() < 32 && cursor.Peek() >= 33) {
    token += static_cast<char>(cursor.Peek());
    cursor.Next();
  }
  std::optional<std::int32_t> count = token.empty() ? 0 : ParseIntegerText(token);
  cursor.SkipLine();
  if (!count || *count < 0 || *count > 100)
    return std::nullopt;
  return count;
}

bool ReadCollection(Cursor& cursor, std::vector<std::string>& strings) {
  std::optional<std::int32_t> count = ReadCount(cursor);
  if (!count)
    return false;
  for (int i = 0; i < *count; ++i) {
    strings.push_back(cursor.Line(50));
    cursor.SkipLine();
    if (!std::all_of(strings.back().begin(), strings.back().end(), IsCapital))
      return false;
  }
  return true;
}

// Words of 1 to 50 capitals joined by single '+', at most 10200 of them.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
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
  const std::string digits = StripLeadingZeros(text);
  if (digits.size() > (hex ? 8u : 10u))
    return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    const auto digit =
        static_cast<std::int64_t>(allowed.find(static_cast<char>(c < 'a' ? c : c - 'a' + 'A')));
    value = value * (hex ? 16 : 10) + digit;
  }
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
  Cursor cursor(bytes);
  MatchCollections task;
  if (!ReadCollection(cursor, task.first) || !ReadCollection(cursor, task.second))
    return std::nullopt;
  return task;
}

std::optional<MatchAnswer> ParseMatchAnswer(std::string_view bytes) {
  Cursor cursor(bytes);
  std::string text = cursor.Line(255);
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
    auto [length, overhang] = queue.top();
    queue.pop();
    if (!done.insert(overhang).second)
      continue;
    const auto& [ahead, text] = overhang;
    if (text.empty())
      return length;
    for (const std::string& t : *sides[1 - ahead]) {
      if (t.empty())
        continue;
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

}  // namespace reference
