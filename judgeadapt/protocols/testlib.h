#pragma once

#include <string>
#include <string_view>

#include "judgeadapt/protocol.h"

namespace judgeadapt {

// testlib's XML result form, as its checkers write it after -appes: the
// verdict in the outcome attribute, the message escaped, with every
// control byte (line ends included) written as '.'.
std::string TestlibResultXml(Verdict::Kind verdict, std::string_view message);

// Polygon, Codeforces and the judges that run testlib checkers.
extern const ProtocolRules kTestlibProtocol;

}  // namespace judgeadapt
