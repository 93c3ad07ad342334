#pragma once

#include <string>
#include <string_view>

#include "judgeadapt/verdict.h"

namespace judgeadapt {

// testlib's XML result form, as its checkers write it after -appes: the
// verdict in the outcome attribute, the message escaped, with every
// control byte (line ends included) written as '.'.
std::string TestlibResultXml(Verdict::Kind verdict, std::string_view message);

// The message as CMS's admin lines: one "ADMIN_MESSAGE: " line per line
// that is not empty. CMS refuses the whole evaluation for a control byte
// or text that is not UTF-8, so every byte outside printable ASCII (a tab
// aside) becomes '?'.
std::string CmsAdminLines(std::string_view message);

}  // namespace judgeadapt
