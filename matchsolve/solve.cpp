#include "matchsolve/solve.h"

#include <string>

#include "matchchk/search.h"
#include "matchchk/task_input.h"
#include "matchchk/text_io.h"
#include "matchsolve/answer_text.h"
#include "matchsolve/input_files.h"

namespace matchsolve {

int RunMatchSolve(const SolveChannels& channels) {
  matchchk::TextIo io(channels.files, channels.messages);
  matchchk::Collection collection1;
  matchchk::Collection collection2;
  if (!matchchk::ReadTaskInput(io, channels.heap, kTaskInputName, collection1, collection2))
    return kBadInput;

  std::int32_t optimum = 0;
  matchchk::Representation representation1;
  matchchk::Representation representation2;
  if (!matchchk::SolveTask(io, channels.heap, collection1, collection2, optimum, representation1,
                           representation2)) {
    return kNoAnswer;
  }

  // One write, so that a failure never leaves half an answer behind.
  const std::string text =
      FormatAnswer(collection1, collection2, optimum, representation1, representation2);
  if (platform::WriteText(channels.answer, text) != 0) {
    io.WriteLine("ERROR: Cannot write the answer!");
    return kNoAnswer;
  }
  return kSuccess;
}

}  // namespace matchsolve
