#include "problems/common/case_writer.h"

#include <cstdio>
#include <fstream>

namespace problems {

void CaseWriter::Write(const std::string& group, const std::string& name,
                       const std::string& input) {
  std::error_code error;
  std::filesystem::create_directories(data_ / group, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s\n", (data_ / group).c_str());
    ok_ = false;
    return;
  }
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
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  std::error_code error;
  std::filesystem::remove_all(argv[1], error);
  CaseWriter writer(argv[1]);
  write(writer);
  return writer.ok() ? 0 : 1;
}

}  // namespace problems
