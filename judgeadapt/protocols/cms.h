#pragma once

#include <string>
#include <string_view>

#include "judgeadapt/protocol.h"

namespace judgeadapt {

// The message as CMS's admin lines: one "ADMIN_MESSAGE: " line per line
// that is not empty. CMS refuses the whole evaluation for a control byte
// or text that is not UTF-8, so every byte outside printable ASCII (a tab
// aside) becomes '?'.
std::string CmsAdminLines(std::string_view message);

// CMS's checker ("comparator") protocol.
extern const ProtocolRules kCmsProtocol;

}  // namespace judgeadapt
