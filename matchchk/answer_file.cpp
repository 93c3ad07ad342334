#include "matchchk/answer_file.h"

#include <string>

#include "matchchk/byte_sets.h"
#include "matchchk/heap_blocks.h"
#include "matchchk/matchchk.h"
#include "matchchk/string_index.h"
#include "platform/text_bytes.h"

namespace matchchk {
namespace {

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
  bool FailIo() {
    ReadFailed = true;
    return Fail(kIoErrorLine);
  }
  // An end test also gives true when reading failed underneath it; such a
  // failure is reported as what it is instead of passing for the end.
  bool ReadFailedAtEnd() { return Io.TakeIoStatus() != 0; }

  // Everything behind the opening.
  bool ReadContent(const Collection& collection1, const Collection& collection2);
  bool ReadRepresentationLine(const Collection& collection, Representation& representation);
  // Looks the word up in the collection of the line being read.
  bool EndWord(Representation& representation);
  bool ExpectLineBreak();
  bool ExpectLineBreakChar(unsigned char expected);
  bool ExpectOnlyBlanks();

  TextIo& Io;
  const AnswerFile& Answer;
  TextReader File;
  StringIndex Index;
  unsigned char Word[kMaxStringLength];
  std::size_t WordLength = 0;
  bool ReadFailed = false;  // the failure came from reading, not from the content
};

AnswerReadOutcome AnswerFileReader::Read(platform::Heap& heap, std::string_view file_name,
                                         const Collection& collection1,
                                         const Collection& collection2) {
  for (Representation* representation : {&Answer.Answer1, &Answer.Answer2}) {
    if (!TakeBlock(heap, Io, kRepresentationBlock, representation->Entries))
      return AnswerReadOutcome::kNoMemory;
  }
  Io.OpenForReading(File, file_name);
  if (Io.TakeIoStatus() != 0) {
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
  Answer.ReportedLength = length.Value;
  if (length.ErrorPosition != 0)
    return Fail(kWrongLengthLine);
  if (Answer.ReportedLength == 0)
    return ExpectOnlyBlanks();
  return ExpectLineBreak() && ReadRepresentationLine(collection1, Answer.Answer1) &&
         ExpectLineBreak() && ReadRepresentationLine(collection2, Answer.Answer2) &&
         ExpectOnlyBlanks();
}

bool AnswerFileReader::ReadRepresentationLine(const Collection& collection,
                                              Representation& representation) {
  representation.Count = 0;
  Index.Build(collection);
  WordLength = 0;
  for (;;) {
    WordLength += Io.ReadLetters(File, Word + WordLength, kMaxStringLength - WordLength);
    if (Io.AtLineEnd(File)) {
      if (ReadFailedAtEnd())
        return FailIo();
      return EndWord(representation);
    }
    unsigned char c = Io.ReadChar(File);
    if (Io.TakeIoStatus() != 0)
      return FailIo();
    if (c == '+') {
      if (!EndWord(representation))
        return false;
      WordLength = 0;
    } else if (CapitalLetter::Has(c)) {
      // Only a 51st letter is left unread by ReadLetters.
      return Fail(kNoSuchStringLine);
    } else {
      return Fail(kOutputCharacterLine);
    }
  }
}

bool AnswerFileReader::EndWord(Representation& representation) {
  if (WordLength == 0)
    return Fail(kZeroLengthStringLine);
  std::int16_t k = Index.Find(Word, WordLength);
  if (k == -1)
    return Fail(kNoSuchStringLine);
  if (representation.Count == kMaxEntries)
    return Fail(kTooManyStringsLine);
  ++representation.Count;
  representation.Entries[representation.Count - 1] = k;
  return true;
}

bool AnswerFileReader::ExpectLineBreak() {
  return ExpectLineBreakChar(platform::kCr) && ExpectLineBreakChar(platform::kLf);
}

bool AnswerFileReader::ExpectLineBreakChar(unsigned char expected) {
  if (Io.AtFileEnd(File)) {
    if (ReadFailedAtEnd())
      return FailIo();
    return Fail(kMissingLineBreakLine);
  }
  unsigned char c = Io.ReadChar(File);
  if (Io.TakeIoStatus() != 0)
    return FailIo();
  if (c != expected)
    return Fail(kMissingLineBreakLine);
  return true;
}

bool AnswerFileReader::ExpectOnlyBlanks() {
  Io.SkipWhiteSpace(File);
  if (!Io.AtFileEnd(File))
    return Fail(kTrashLine);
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
