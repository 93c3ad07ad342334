#pragma once

namespace platform {

// A reader that has gone away must show up as a failed write, not as a
// process killed by SIGPIPE.
void IgnoreBrokenPipe();

// Standard input, output and error carry bytes as they are: on Windows a
// stream in text mode would turn LF into CR LF and stop at Ctrl-Z.
void UseBinaryStandardStreams();

}  // namespace platform
