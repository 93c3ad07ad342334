// matchchk's buffered text operations against the byte-at-a-time reference:
// a file, a script of operations (one byte each) and control bytes for cut
// reads, a failing read and a failing report.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_input.h"
#include "matchchk/types.h"
#include "testing/text_io_comparison.h"

namespace {

// Reads are cut as fuzz::kCutReads says.
enum Flag : std::uint8_t {
  kFileFails = 0x02,    // a read of the file fails at byte params[1]
  kOutputFails = 0x04,  // the report fails from byte params[2] % 8 on
  kCrLfRule = 0x08,     // the file is read under the CR LF rule
};

reference::TextIoOp Decode(unsigned char byte) {
  static const char kOps[] = "csliLFtrWweo";
  static const std::size_t kStringCounts[] = {1, 3, 50, 255};
  constexpr std::size_t kKinds = sizeof kOps - 1;
  reference::TextIoOp op{kOps[byte % kKinds]};
  const std::size_t argument = byte / kKinds;
  if (op.name == 's')
    op.count = kStringCounts[argument % std::size(kStringCounts)];
  if (op.name == 'r')
    op.count = argument * 5 % (matchchk::kMaxStringLength + 1);
  return op;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::FuzzInput in = fuzz::SplitInput(data, size);
  if (in.files.size() < 2)
    return 0;
  reference::TextIoCase c;
  c.bytes = in.files[0];
  c.cuts = fuzz::ReadCuts(in);
  if (in.flags & kFileFails)
    c.fail_at = in.params[1];
  if (in.flags & kOutputFails)
    c.output_fails_from = in.params[2] % 8;
  c.dos = (in.flags & kCrLfRule) != 0;
  for (unsigned char byte : in.files[1])
    c.script.push_back(Decode(byte));
  const std::optional<std::string> difference = reference::CompareTextIo(c);
  fuzz::Require(!difference, difference ? difference->c_str() : "");
  return 0;
}
