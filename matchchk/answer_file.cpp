/*
 * Reads the contestant's answer and checks its form, not whether it solves the task.
 * ReadAnswerFile makes a reader for one file; its Read takes memory, opens the file and hands over
 * to ReadContent, which goes through the length, the two representation lines and the blanks
 * behind them in file order. A step that fails writes one report line and gives false, and the
 * chain stops there. When a Finding is given, the failing step also records the cause, and for bad
 * content the place and the words for the team.
 */
#include "matchchk/answer_file.h"

#include <string>

#include "matchchk/byte_sets.h"
#include "matchchk/heap_blocks.h"
#include "matchchk/matchchk.h"
#include "matchchk/string_index.h"
#include "platform/text_bytes.h"

namespace matchchk {
namespace {

// The words of a finding about the representation of collection `side`.
std::string Ordinal(int side) {
  return side == 1 ? "first" : "second";
}

// Holds the state of one pass over the file: Word and WordLength are the word being gathered, Side
// and Index belong to the line being read. It keeps references to io and answer, so both must
// outlive it. ReadFailed is never reset, so one object serves one Read.
class AnswerFileReader {
 public:
  AnswerFileReader(TextIo& io, const AnswerFile& answer) : Io(io), Answer(answer) {}

  AnswerReadOutcome Read(platform::Heap& heap, std::string_view file_name,
                         const Collection& collection1, const Collection& collection2);

 private:
  bool Fail(std::string_view message) {
    Io.WriteLine(message);
    return false;
  }
  // Fail, with what was found at `at` for the jury and the team.
  bool Reject(std::string_view message, const platform::Place& at, std::string cause,
              std::string team, std::string expected = {}) {
    if (Answer.Finding != nullptr) {
      platform::Finding& finding = *Answer.Finding;
      finding.placed = true;
      finding.place = at;
      finding.cause = std::move(cause);
      finding.team = std::move(team);
      finding.expected = std::move(expected);
      // A found text set by the caller stays; otherwise the bytes ahead of the reader are quoted,
      // and only where something was expected. A caller that wants other bytes shown sets found
      // before it calls.
      if (finding.found.empty() && !finding.expected.empty()) {
        const std::string_view ahead = File.Ahead();
        finding.found = ahead.empty() ? "the end of the file" : platform::Quoted(ahead);
      }
    }
    return Fail(message);
  }
  // The place of the next byte, when a finding is asked for.
  platform::Place Here() { return Answer.Finding != nullptr ? File.Here() : platform::Place{}; }
  bool FailIo() {
    // Lets Read tell a reading failure from bad content, since both come back as false; the driver
    // writes no closing result line after a reading failure.
    ReadFailed = true;
    if (Answer.Finding != nullptr)
      Answer.Finding->cause = "reading failed";
    return Fail(kIoErrorLine);
  }
  // An end test also gives true when reading failed underneath it; such a
  // failure is reported as what it is instead of passing for the end.
  bool ReadFailedAtEnd() { return Io.TakeIoStatus() != 0; }

  // Everything behind the opening.
  bool ReadContent(const Collection& collection1, const Collection& collection2);
  bool ReadRepresentationLine(int side, const Collection& collection,
                              Representation& representation);
  // Looks the word up in the collection of the line being read; `end` is
  // the place of the byte that ends it, a '+' or the line's end, and
  // `end_bytes` the bytes buffered from there on.
  bool EndWord(Representation& representation, const platform::Place& end,
               std::string_view end_bytes);
  // The line break after line `line` of the answer.
  bool ExpectLineBreak(int line);
  bool ExpectLineBreakChar(unsigned char expected, int line);
  bool ExpectOnlyBlanks();
  bool RejectLength(const std::string& text, std::size_t error_position);

  TextIo& Io;
  const AnswerFile& Answer;
  TextReader File;
  StringIndex Index;
  unsigned char Word[kMaxStringLength];
  std::size_t WordLength = 0;
  int Side = 0;             // the collection of the line being read
  bool ReadFailed = false;  // the failure came from reading, not from the content
};

AnswerReadOutcome AnswerFileReader::Read(platform::Heap& heap, std::string_view file_name,
                                         const Collection& collection1,
                                         const Collection& collection2) {
  // Both blocks are taken before the file is opened, so a memory shortage is reported even when
  // the file is missing or the length is 0.
  for (Representation* representation : {&Answer.Answer1, &Answer.Answer2}) {
    if (!TakeBlock(heap, Io, kRepresentationBlock, representation->Entries)) {
      if (Answer.Finding != nullptr)
        Answer.Finding->cause = "no memory was left for the representations";
      return AnswerReadOutcome::kNoMemory;
    }
  }
  if (Answer.Finding != nullptr)
    File.KeepPlaces();
  Io.OpenForReading(File, file_name);
  if (Io.TakeIoStatus() != 0) {
    if (Answer.Finding != nullptr)
      Answer.Finding->cause = "cannot be opened";
    Io.WriteLine(kIoErrorLine);
    return AnswerReadOutcome::kNotOpened;
  }
  if (ReadContent(collection1, collection2))
    return AnswerReadOutcome::kAccepted;
  return ReadFailed ? AnswerReadOutcome::kIoError : AnswerReadOutcome::kRejected;
}

bool AnswerFileReader::ReadContent(const Collection& collection1, const Collection& collection2) {
  std::string length_text = Io.ReadString(File, TextIo::kMaxStringCount);
  if (Io.TakeIoStatus() != 0)
    return FailIo();
  IntegerText length = TextToInteger(length_text);
  // The value is stored even when the text is no integer; the outcome, not the value, tells
  // whether it may be used.
  Answer.ReportedLength = length.Value;
  if (length.ErrorPosition != 0)
    return RejectLength(length_text, length.ErrorPosition);
  // Length 0 claims that no common string exists, so no representation lines may follow.
  if (Answer.ReportedLength == 0)
    return ExpectOnlyBlanks();
  // A representation line stops in front of its line break, so ExpectLineBreak takes the break
  // between the two; after the second line a break is allowed but not required.
  return ExpectLineBreak(1) && ReadRepresentationLine(1, collection1, Answer.Answer1) &&
         ExpectLineBreak(2) && ReadRepresentationLine(2, collection2, Answer.Answer2) &&
         ExpectOnlyBlanks();
}

bool AnswerFileReader::RejectLength(const std::string& text, std::size_t error_position) {
  if (Answer.Finding == nullptr)
    return Fail(kWrongLengthLine);
  // The text is the file's first bytes: its place is known from it.
  const std::size_t stop = error_position - 1;
  platform::Place at;
  at.offset = stop;
  at.line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < stop; ++i) {
    if (text[i] == '\n') {
      ++at.line;
      line_start = i + 1;
    }
  }
  at.column = stop - line_start + 1;
  // When the fault is that the text ended, stop equals its size and found is left for Reject to
  // fill from the bytes that follow.
  if (stop < text.size())
    Answer.Finding->found = platform::Quoted(text.substr(stop));
  return Reject(kWrongLengthLine, at,
                text.empty() ? "the length line is empty" : "the length line is no integer alone",
                "the first line is not an integer alone", "digits up to the line break");
}

// Gathers letters until another byte comes: a '+' or the line end closes the word through EndWord,
// anything else rejects. For AB+C it closes AB at the '+', sets WordLength back to 0 and closes C
// at the line end. An empty line, or a '+' at either end of a line, reaches EndWord with no
// letters and is rejected there.
bool AnswerFileReader::ReadRepresentationLine(int side, const Collection& collection,
                                              Representation& representation) {
  Side = side;
  if (Answer.LineStarts != nullptr)
    Answer.LineStarts[side - 1] = Here();
  representation.Count = 0;
  // Rebuilt for each line, so that a word is sought only in the collection of its own side.
  Index.Build(collection);
  WordLength = 0;
  for (;;) {
    WordLength += Io.ReadLetters(File, Word + WordLength, kMaxStringLength - WordLength);
    if (Io.AtLineEnd(File)) {
      if (ReadFailedAtEnd())
        return FailIo();
      return EndWord(representation, Here(), File.Ahead());
    }
    // Place and bytes are noted before ReadChar moves past them, because a finding has to point at
    // this byte.
    const platform::Place at = Here();
    const std::string_view ahead = File.Ahead();
    unsigned char c = Io.ReadChar(File);
    if (Io.TakeIoStatus() != 0)
      return FailIo();
    if (c == '+') {
      if (!EndWord(representation, at, ahead))
        return false;
      WordLength = 0;
    } else if (CapitalLetter::Has(c)) {
      // Only a 51st letter is left unread by ReadLetters.
      return Reject(kNoSuchStringLine,
                    platform::Along(at, -static_cast<std::int64_t>(kMaxStringLength)),
                    "word " + std::to_string(representation.Count + 1) + " of the " +
                        Ordinal(Side) + " representation is longer than 50 letters",
                    "a word longer than any string");
    } else {
      if (Answer.Finding != nullptr)
        Answer.Finding->found = platform::Quoted(ahead);
      return Reject(
          kOutputCharacterLine, at, "the " + Ordinal(Side) + " representation holds a wrong byte",
          "a byte that is no capital letter, '+' or line break", "A to Z, '+' or a line break");
    }
  }
}

// Turns the gathered word into an entry. The checks run in the order empty, unknown, one too many,
// so an unknown word beyond the limit is reported as unknown. A string used twice is not refused.
// The word's start is found by counting back from its end: ABC closed by a '+' in column 4 starts
// in column 1.
bool AnswerFileReader::EndWord(Representation& representation, const platform::Place& end,
                               std::string_view end_bytes) {
  // Only a rejection spends anything on words.
  auto numbered = [&] { return "word " + std::to_string(representation.Count + 1); };
  // A word lies on one line.
  auto word_start = [&] { return platform::Along(end, -static_cast<std::int64_t>(WordLength)); };
  if (WordLength == 0) {
    if (Answer.Finding != nullptr)
      Answer.Finding->found =
          end_bytes.empty() ? "the end of the file" : platform::Quoted(end_bytes);
    return Reject(kZeroLengthStringLine, end,
                  numbered() + " of the " + Ordinal(Side) + " representation is empty",
                  "an empty word", "a capital letter");
  }
  std::int16_t k = Index.Find(Word, WordLength);
  if (k == -1) {
    const std::string_view letters(reinterpret_cast<const char*>(Word), WordLength);
    return Reject(kNoSuchStringLine, word_start(),
                  numbered() + " of the " + Ordinal(Side) + " representation, " +
                      platform::Quoted(letters) + ", is no string of the " + Ordinal(Side) +
                      " collection",
                  "a word that is not a string of the " + Ordinal(Side) + " collection");
  }
  if (representation.Count == kMaxEntries)
    return Reject(kTooManyStringsLine, word_start(),
                  "the " + Ordinal(Side) + " representation has more than " +
                      std::to_string(kMaxEntries) + " words",
                  "more words than a representation may have");
  // Count grows only after the last check, so up to here Count + 1 is the number of the current
  // word in the messages.
  ++representation.Count;
  representation.Entries[representation.Count - 1] = k;
  return true;
}

// The break has to arrive from TextIo as CR and then LF; an LF alone already fails the first call.
bool AnswerFileReader::ExpectLineBreak(int line) {
  return ExpectLineBreakChar(platform::kCr, line) && ExpectLineBreakChar(platform::kLf, line);
}

bool AnswerFileReader::ExpectLineBreakChar(unsigned char expected, int line) {
  auto missing = [&](const platform::Place& at) {
    return Reject(kMissingLineBreakLine, at,
                  line == 1 ? "no line break follows the length"
                            : "no line break follows the first representation",
                  line == 1 ? "no line break after the length"
                            : "no line break after the first representation",
                  "a line break");
  };
  // The end is tested before a byte is read, so a file that stops here is rejected for its missing
  // line break.
  if (Io.AtFileEnd(File)) {
    if (ReadFailedAtEnd())
      return FailIo();
    return missing(Here());
  }
  const platform::Place at = Here();
  unsigned char c = Io.ReadChar(File);
  if (Io.TakeIoStatus() != 0)
    return FailIo();
  if (c != expected)
    return missing(at);
  return true;
}

bool AnswerFileReader::ExpectOnlyBlanks() {
  Io.SkipWhiteSpace(File);
  if (!Io.AtFileEnd(File))
    return Reject(kTrashLine, Here(),
                  Answer.ReportedLength == 0 ? "more than blanks follows the length 0"
                                             : "more than blanks follows the second representation",
                  "more than blanks after the answer", "blanks up to the end");
  if (ReadFailedAtEnd())
    return FailIo();
  return true;
}

}  // namespace

AnswerReadOutcome ReadAnswerFile(TextIo& io, platform::Heap& heap, std::string_view file_name,
                                 const Collection& collection1, const Collection& collection2,
                                 const AnswerFile& answer) {
  return AnswerFileReader(io, answer).Read(heap, file_name, collection1, collection2);
}

}  // namespace matchchk
