#pragma once

// The sets of bytes that coverchk's reading passes over, for the scans of
// platform/byte_scan.h.

#include "platform/byte_scan.h"
#include "platform/text_bytes.h"

namespace coverchk {

// The byte that text mode drops wherever it stands.
using CarriageReturn = platform::OneByte<platform::kCr>;
// Space, tab, LF, vertical tab and form feed.
using Blank = platform::AnyOf<platform::OneByte<platform::kSpace>, platform::ByteRange<'\t', '\f'>>;
using Zero = platform::OneByte<'0'>;

}  // namespace coverchk
