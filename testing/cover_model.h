#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reference {

// The line and exit code that coverchk owes for these files (nothing for a
// missing file), worked out apart from the checker to judge it.
struct CoverVerdict {
  std::string line;  // with its CR LF
  int exit_code;
};
CoverVerdict ExpectedCoverVerdict(const std::optional<std::string_view>& in,
                                  const std::optional<std::string_view>& out);

}  // namespace reference
