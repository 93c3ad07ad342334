#pragma once

// The sets of bytes that matchchk's reading rules name, for the scans of
// platform/byte_scan.h.

#include "platform/byte_scan.h"
#include "platform/text_bytes.h"

namespace matchchk {

// A capital letter: the only byte a string of the task may hold.
using CapitalLetter = platform::ByteRange<'A', 'Z'>;
// What ReadInteger skips in front of a token: every byte up to the space
// but Ctrl-Z.
using Blank =
    platform::Except<platform::ByteRange<0, platform::kSpace>, platform::OneByte<platform::kCtrlZ>>;
using TokenByte = platform::ByteRange<platform::kSpace + 1, 255>;
// Everything a line holds before its end.
using LineByte =
    platform::Except<platform::AnyByte, platform::AnyOf<platform::OneByte<platform::kCr>,
                                                        platform::OneByte<platform::kCtrlZ>>>;
// TAB, LF, CR and space: the bytes that may end an answer.
using WhiteSpace =
    platform::AnyOf<platform::OneByte<platform::kTab>, platform::OneByte<platform::kLf>,
                    platform::OneByte<platform::kCr>, platform::OneByte<platform::kSpace>>;

}  // namespace matchchk
