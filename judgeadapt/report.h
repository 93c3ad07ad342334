#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/line_ends.h"
#include "platform/output.h"

namespace judgeadapt {

// The judge's message channels take at most this much of a report.
inline constexpr std::size_t kReportLimit = 64 * 1024;

// Collects a checker's report as it is written: the text for the
// judge (CR LF made LF, cut at kReportLimit) and the raw end of the report,
// which decides a match verdict however long the report is.
class Report {
 public:
  void Append(std::string_view bytes);
  void Finish();

  const std::string& text() const { return text_; }
  // The last line without its line end (LF or CR LF); a report that ends
  // with a line end has the line before it as its last. A line longer than
  // the kept end is seen cut, which never equals a short expected line.
  std::string_view last_line() const;

 private:
  static constexpr std::size_t kTailBytes = 256;

  platform::UnixLineEnds converter_;
  std::string converted_;
  std::string text_;
  std::string tail_;
};

// The checker's standard output, kept in a Report; a write never fails.
class ReportOutput final : public platform::Output {
 public:
  explicit ReportOutput(Report& report) : report_(report) {}

  int Write(const unsigned char* bytes, std::size_t count) override {
    report_.Append(std::string_view(reinterpret_cast<const char*>(bytes), count));
    return 0;
  }

 private:
  Report& report_;
};

}  // namespace judgeadapt
