/*
 * Turns a judge's arguments into JudgeFiles by the ArgumentShape in the protocol's row, and a
 * verdict into its exit code. ParseJudgeFiles first strips testlib's options, then splits the
 * words into files and extra words, checks both, and only then gives the files their roles by
 * position. The first rule broken ends the parse with an Error.
 */
#include "judgeadapt/protocol.h"

#include <algorithm>
#include <vector>

#include "platform/regular_file.h"

namespace judgeadapt {
namespace {

bool IsAppes(std::string_view word) {
  return word == "-appes" || word == "-APPES";
}

// Takes --testset T and --group G out of `args`, wherever they stand, as
// testlib's own checkers do.
Result<std::vector<std::string_view>> WithoutTestlibOptions(Span<const std::string_view> args) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--testset" && args[i] != "--group") {
      words.push_back(args[i]);
      continue;
    }
    // An empty value is refused for --testset but taken for --group.
    if (i + 1 == args.size() || (args[i] == "--testset" && args[i + 1].empty()))
      return Error{"option " + std::string(args[i]) + " needs a value"};
    ++i;
  }
  return words;
}

bool IsExtraWord(const ArgumentShape& shape, std::string_view word) {
  // An empty list of choices lets any word through.
  return shape.extra_word_choices.empty() ||
         std::find(shape.extra_word_choices.begin(), shape.extra_word_choices.end(), word) !=
             shape.extra_word_choices.end();
}

}  // namespace

int ExitCodes::Of(Verdict::Kind kind) const {
  switch (kind) {
    case Verdict::Kind::kAccepted:
      return accepted;
    case Verdict::Kind::kWrongAnswer:
      return wrong_answer;
    case Verdict::Kind::kJudgeError:
      break;
  }
  return judge_error;
}

Result<JudgeFiles> ParseJudgeFiles(const ProtocolRules& rules, Span<const std::string_view> args) {
  const ArgumentShape& shape = rules.arguments;
  std::vector<std::string_view> words(args.begin(), args.end());
  if (shape.testlib_options) {
    Result<std::vector<std::string_view>> rest = WithoutTestlibOptions(args);
    if (!rest.ok())
      return rest.error();
    words = std::move(rest.value());
  }
  JudgeFiles files;
  // Taken as the XML flag only as the one word beyond a full set of files: with max_files of 4, it
  // must be the fifth. It is removed here so that it does not count as an extra word below.
  if (shape.testlib_options && words.size() == shape.max_files + 1 && IsAppes(words.back())) {
    files.testlib_xml = true;
    words.pop_back();
  }
  std::size_t file_count = std::min(words.size(), shape.max_files);
  // Files are filled up first and the rest are extra words. With 3 files and at most 2 extra
  // words, 6 words leave 3 over and are refused.
  if (words.size() < shape.min_files || words.size() - file_count > shape.max_extra_words)
    return Error{"expected " + std::string(rules.synopsis) + ", got " +
                 std::to_string(args.size()) + " argument(s)"};
  for (std::size_t i = 0; i < file_count; ++i) {
    if (words[i].empty())
      return Error{"an empty file argument"};
    // testlib's own checkers would write a report file named "-appes".
    if (shape.report_file == i && IsAppes(words[i]))
      return Error{std::string(words[i]) + " stands where the report file belongs; give " +
                   "the report file before it"};
  }
  for (std::size_t i = file_count; i < words.size(); ++i) {
    if (!IsExtraWord(shape, words[i]))
      return Error{"unexpected \"" + std::string(words[i]) + "\" after the files (" +
                   std::string(rules.synopsis) + ")"};
    if (shape.team_message_flag && words[i] == kTeamMessageFlag)
      files.team_message = true;
  }
  auto named = [&](std::optional<std::size_t> at) -> std::optional<std::string> {
    // An optional file the judge left out has a position at or past file_count and stays nullopt.
    if (at && *at < file_count)
      return std::string(words[*at]);
    return std::nullopt;
  };
  // Relies on the row asking for at least one file, since min_files is what keeps words from being
  // empty here.
  files.input = words[0];
  files.output = named(shape.output);
  files.feedback_dir = named(shape.feedback_dir);
  files.report_file = named(shape.report_file);
  // The report file is written, so it must be none of the files the judge
  // gives to be read, by whatever path.
  for (std::size_t i = 0; files.report_file && i < file_count; ++i) {
    // shape.report_file can be dereferenced because files.report_file is set only from it. Its own
    // position is skipped, or the file would match itself.
    if (i != *shape.report_file && platform::SameFile(*files.report_file, std::string(words[i])))
      return Error{"the report file \"" + *files.report_file + "\" is the " +
                   (i == 0              ? "input"
                    : shape.output == i ? "output"
                                        : "answer") +
                   " file, which is never written"};
  }
  return files;
}

}  // namespace judgeadapt
