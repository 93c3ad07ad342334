/*
 * Runs a generator's callback against a CaseWriter that either writes each case to a file or keeps
 * a single one in memory. GeneratorMain picks the mode from the command line, and the callback is
 * the same for both. Failures do not stop the callback: they gather in ok_, which decides the exit
 * code once it returns.
 */
#include "problems/common/case_writer.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace problems {

CaseWriter CaseWriter::OneCase(std::string group_and_name) {
  // The empty data folder is never used, because a non-empty only_ makes Write return before it
  // touches the disk.
  CaseWriter writer({});
  writer.only_ = std::move(group_and_name);
  return writer;
}

void CaseWriter::Write(const std::string& group, const std::string& name,
                       const std::string& input) {
  if (!only_.empty()) {
    if (group + "/" + name == only_)
      kept_ = input;
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(data_ / group, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s\n", (data_ / group).c_str());
    ok_ = false;
    return;
  }
  // WriteFile stands on the left of && so that this case is still written after an earlier one has
  // failed.
  ok_ = WriteFile(data_ / group / (name + ".in"), input) && ok_;
}

void CaseWriter::Promise(const std::string& name, const std::string& what, bool holds) {
  if (holds)
    return;
  std::fprintf(stderr, "case %s: not as its name says (%s)\n", name.c_str(), what.c_str());
  ok_ = false;
}

bool CaseWriter::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Closing flushes the buffered bytes, so the test below also sees an error that shows up only
  // then.
  out.close();
  if (out)
    return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

int GeneratorMain(int argc, char** argv, void (*write)(CaseWriter&)) {
  const char* program = argc > 0 ? argv[0] : "generate";
  // The folder is emptied first: a word that looks like an option is never
  // taken for one.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::printf(
        "usage: %s DATA_DIR\n       %s --case GROUP/NAME\nwrites the test inputs into "
        "DATA_DIR/sample and DATA_DIR/secret,\nremoving whatever DATA_DIR held before; or "
        "the input of the case\nGROUP/NAME (such as secret/01-smallest) to standard output\n",
        program, program);
    return 0;
  }
  // An empty GROUP/NAME is kept out here, since an empty only_ would switch the writer to writing
  // files.
  if (argc == 3 && std::strcmp(argv[1], "--case") == 0 && argv[2][0] != '\0') {
    CaseWriter writer = CaseWriter::OneCase(argv[2]);
    write(writer);
    // The callback goes through all its cases even for one, so a broken promise of another case
    // fails this run too.
    if (!writer.ok())
      return 1;
    if (!writer.kept()) {
      std::fprintf(stderr, "%s: no case %s\n", program, argv[2]);
      return 2;
    }
    const std::string& input = *writer.kept();
    return std::fwrite(input.data(), 1, input.size(), stdout) == input.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
  }
  // This must come before remove_all: a mistyped option or an empty argument ends here with
  // nothing deleted.
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: %s DATA_DIR\n       %s --case GROUP/NAME\n", program, program);
    return 2;
  }
  std::error_code error;
  std::filesystem::remove_all(argv[1], error);
  CaseWriter writer(argv[1]);
  write(writer);
  return writer.ok() ? 0 : 1;
}

}  // namespace problems
