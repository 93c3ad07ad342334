#include "judgeadapt/protocol.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace judgeadapt {
namespace {

constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

constexpr ProtocolRules kProtocols[] = {
    {"kattis",
     "input answer feedback_dir [flags...] < contestant_output",
     {.min_files = 3, .max_files = 3, .max_extra_words = kAnyNumber, .feedback_dir = 2},
     {42, 43, 1},
     MessageRoute::kFeedbackDir,
     "Kattis, DOMjudge, the ICPC problem package format. The report\n"
     "goes to feedback_dir/judgemessage.txt, the reason of a judge\n"
     "error to feedback_dir/judgeerror.txt, nothing to standard\n"
     "output or error. Validator flags after feedback_dir are\n"
     "ignored.\n"},
    {"testlib",
     "[--testset T] [--group G] input output answer [report [-appes]]",
     {.min_files = 3,
      .max_files = 4,
      .max_extra_words = 0,
      .output = 1,
      .report_file = 3,
      .testlib_options = true},
     {0, 1, 3},
     MessageRoute::kStandardErrorAndReportFile,
     "Polygon-style invokers and judges that run a testlib checker.\n"
     "The message goes to standard error and, when given, to the\n"
     "report file; after -appes the report file holds testlib's\n"
     "XML result form, the verdict in its outcome attribute\n"
     "(accepted, wrong-answer or fail). --testset and --group\n"
     "are accepted anywhere and ignored.\n"},
    {"ejudge",
     "input output [correct] [info] [tgzdir workdir]",
     {.min_files = 2, .max_files = 6, .max_extra_words = 0, .output = 1},
     {0, 5, 6},
     MessageRoute::kStandardError,
     "ejudge, with or without use_corr, use_info and use_tgz. The\n"
     "message goes to standard error, which ejudge keeps in its\n"
     "checker log; no file named on the command line is written.\n"},
    {"cms",
     "input correct_output contestant_output [batch|outputonly]",
     {.min_files = 3, .max_files = 3, .max_extra_words = 1, .output = 2},
     {0, 0, 1},
     MessageRoute::kCmsStreams,
     "CMS, a Batch or BatchAndOutput task with a checker. Standard\n"
     "output gets the score, 1.0 or 0.0; standard error the line\n"
     "translate:success or translate:wrong, then every line of\n"
     "the report as \"ADMIN_MESSAGE: LINE\", which CMS shows to\n"
     "admins only. A judge error writes its message on standard\n"
     "error and exits 1: CMS then gives no score and marks the\n"
     "evaluation failed.\n"},
};

bool IsAppes(std::string_view word) {
  return word == "-appes" || word == "-APPES";
}

// Takes --testset T and --group G out of `args`, wherever they stand, as
// testlib's own checkers do.
Result<std::vector<std::string_view>> WithoutTestlibOptions(
    std::span<const std::string_view> args) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--testset" && args[i] != "--group") {
      words.push_back(args[i]);
      continue;
    }
    if (i + 1 == args.size() || (args[i] == "--testset" && args[i + 1].empty()))
      return Error{"option " + std::string(args[i]) + " needs a value"};
    ++i;
  }
  return words;
}

}  // namespace

std::span<const ProtocolRules> Protocols() {
  return kProtocols;
}

const ProtocolRules* FindProtocol(std::string_view name) {
  for (const ProtocolRules& rules : kProtocols) {
    if (rules.name == name)
      return &rules;
  }
  return nullptr;
}

Result<JudgeFiles> ParseJudgeFiles(const ProtocolRules& rules,
                                   std::span<const std::string_view> args) {
  const ArgumentShape& shape = rules.arguments;
  std::vector<std::string_view> words(args.begin(), args.end());
  if (shape.testlib_options) {
    Result<std::vector<std::string_view>> rest = WithoutTestlibOptions(args);
    if (!rest.ok())
      return rest.error();
    words = std::move(rest.value());
  }
  JudgeFiles files;
  if (shape.testlib_options && words.size() == shape.max_files + 1 && IsAppes(words.back())) {
    files.testlib_xml = true;
    words.pop_back();
  }
  std::size_t file_count = std::min(words.size(), shape.max_files);
  if (words.size() < shape.min_files || words.size() - file_count > shape.max_extra_words)
    return Error{"expected " + std::string(rules.synopsis) + " after CHECKER, got " +
                 std::to_string(args.size()) + " argument(s)"};
  for (std::size_t i = 0; i < file_count; ++i) {
    if (words[i].empty())
      return Error{"an empty file argument"};
  }
  auto named = [&](std::optional<std::size_t> at) -> std::optional<std::string> {
    if (at && *at < file_count)
      return std::string(words[*at]);
    return std::nullopt;
  };
  files.input = words[0];
  files.output = named(shape.output);
  files.feedback_dir = named(shape.feedback_dir);
  files.report_file = named(shape.report_file);
  return files;
}

}  // namespace judgeadapt
