/*
 * Hands the text's bytes to Write in one call, uninterpreted.
 */
#include "platform/output.h"

namespace platform {

int WriteText(Output& output, std::string_view text) {
  return output.Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

}  // namespace platform
