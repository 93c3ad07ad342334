/*
 * Splits each appended piece two ways: converted text up to a limit, and a raw tail from which the
 * last line is read.
 */
#include "judgeadapt/report.h"

#include <algorithm>

namespace judgeadapt {

void Report::Append(std::string_view bytes) {
  if (text_.size() < kReportLimit) {
    converted_.clear();
    converter_.Convert(bytes, converted_);
    text_.append(converted_, 0, std::min(converted_.size(), kReportLimit - text_.size()));
  }
  tail_.append(bytes);
  // Trimming waits until the tail passes 512 bytes and then keeps the last 256, so small appends
  // seldom move bytes.
  if (tail_.size() > 2 * kTailBytes)
    tail_.erase(0, tail_.size() - kTailBytes);
}

void Report::Finish() {
  converted_.clear();
  converter_.Finish(converted_);
  // The converter's closing output obeys the same limit.
  if (text_.size() < kReportLimit)
    text_.append(converted_, 0, std::min(converted_.size(), kReportLimit - text_.size()));
}

std::string_view Report::last_line() const {
  std::string_view rest = tail_;
  if (!rest.empty() && rest.back() == '\n') {
    rest.remove_suffix(1);
    if (!rest.empty() && rest.back() == '\r')
      rest.remove_suffix(1);
  }
  std::size_t newline = rest.rfind('\n');
  return newline == std::string_view::npos ? rest : rest.substr(newline + 1);
}

}  // namespace judgeadapt
