#include "matchchk/answer_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "matchchk/heap_blocks.h"
#include "matchchk/string_index.h"

namespace matchchk {
namespace {

constexpr std::size_t kMaxLengthText = 255;
constexpr std::string_view kIoError = "ERROR: I/O error occured!";
constexpr std::string_view kMissingLineBreak = "ERROR: Missing line break in output!";
constexpr std::string_view kNoSuchString = "ERROR: String in representation does not exist!";

enum ReadStatus : std::int16_t { kNoMemory = 0, kNotOpened = 1, kReadOrForm = 2 };

bool IsLetter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}

bool IsTrailingBlank(unsigned char c) {
  return c == 9 || c == kLf || c == kCr || c == ' ';
}

class AnswerFileReader {
 public:
  AnswerFileReader(TextIo& io, const AnswerFile& answer) : io_(io), answer_(answer) {}

  bool Read(platform::Heap& heap, std::string_view file_name, const Collection& collection1,
            const Collection& collection2);

 private:
  bool Fail(std::string_view message) {
    io_.WriteLine(message);
    return false;
  }
  bool FailIo() {
    answer_.AnswerRejected = false;
    return Fail(kIoError);
  }
  // An end test also gives true when reading failed underneath it; such a
  // failure is reported as what it is instead of passing for the end.
  bool ReadFailedAtEnd() { return io_.TakeIoStatus() != 0; }

  // Everything behind the opening; on false the file was opened and reading
  // or validating it failed.
  bool ReadContent(const Collection& collection1, const Collection& collection2);
  bool ReadRepresentationLine(const Collection& collection, Representation& representation);
  // Moves the letters that follow in the buffer into the word, as many as
  // it still takes: what reading them one at a time would do.
  void TakeBufferedLetters();
  // Looks the word up in the collection of the line being read.
  bool EndWord(Representation& representation);
  bool ExpectLineBreak();
  bool ExpectLineBreakChar(unsigned char expected);
  bool ExpectOnlyBlanks();

  TextIo& io_;
  const AnswerFile& answer_;
  TextReader file_;
  StringIndex index_;
  unsigned char word_[kMaxStringLength];
  std::size_t word_length_ = 0;
};

bool AnswerFileReader::Read(platform::Heap& heap, std::string_view file_name,
                            const Collection& collection1, const Collection& collection2) {
  answer_.AnswerRejected = true;
  for (Representation* representation : {&answer_.Answer1, &answer_.Answer2}) {
    if (!TakeBlock(heap, io_, kRepresentationBlock, representation->Entries)) {
      answer_.AnswerRejected = false;
      answer_.AnswerReadStatus = kNoMemory;
      return false;
    }
  }
  io_.OpenForReading(file_, file_name);
  if (io_.TakeIoStatus() != 0) {
    answer_.AnswerReadStatus = kNotOpened;
    return FailIo();
  }
  if (!ReadContent(collection1, collection2)) {
    answer_.AnswerReadStatus = kReadOrForm;
    return false;
  }
  answer_.AnswerRejected = false;
  if (answer_.ReportedLength == 0)
    answer_.AnswerReadStatus = 0;
  return true;
}

bool AnswerFileReader::ReadContent(const Collection& collection1, const Collection& collection2) {
  std::string length_text = io_.ReadString(file_, kMaxLengthText);
  if (io_.TakeIoStatus() != 0)
    return FailIo();
  IntegerText length = TextToInteger(length_text);
  answer_.ReportedLength = length.Value;
  if (length.ErrorPosition != 0)
    return Fail("ERROR: Wrong length of shortest string!");
  if (answer_.ReportedLength == 0)
    return ExpectOnlyBlanks();
  return ExpectLineBreak() && ReadRepresentationLine(collection1, answer_.Answer1) &&
         ExpectLineBreak() && ReadRepresentationLine(collection2, answer_.Answer2) &&
         ExpectOnlyBlanks();
}

bool AnswerFileReader::ReadRepresentationLine(const Collection& collection,
                                              Representation& representation) {
  representation.Count = 0;
  index_.Build(collection);
  word_length_ = 0;
  for (;;) {
    TakeBufferedLetters();
    unsigned char c;
    if (file_.Position < file_.Filled) {
      // A byte already in the buffer: what AtLineEnd and ReadChar would
      // do, without a call each. Nothing can fail here, since the pending
      // code is 0 after every step.
      c = file_.Buffer[file_.Position];
      if (c == kCr || c == kCtrlZ)
        return EndWord(representation);
      ++file_.Position;
    } else {
      if (io_.AtLineEnd(file_)) {
        if (ReadFailedAtEnd())
          return FailIo();
        return EndWord(representation);
      }
      c = io_.ReadChar(file_);
      if (io_.TakeIoStatus() != 0)
        return FailIo();
    }
    if (c == '+') {
      if (!EndWord(representation))
        return false;
      word_length_ = 0;
    } else if (IsLetter(c)) {
      if (word_length_ == kMaxStringLength)
        return Fail(kNoSuchString);
      word_[word_length_++] = c;
    } else {
      return Fail("ERROR: Wrong character in output!");
    }
  }
}

void AnswerFileReader::TakeBufferedLetters() {
  const std::size_t start = file_.Position;
  const std::size_t limit = std::min(file_.Filled, start + (kMaxStringLength - word_length_));
  std::size_t end = start;
  while (end < limit && IsLetter(file_.Buffer[end]))
    ++end;
  std::memcpy(word_ + word_length_, file_.Buffer + start, end - start);
  word_length_ += end - start;
  file_.Position = end;
}

bool AnswerFileReader::EndWord(Representation& representation) {
  if (word_length_ == 0)
    return Fail("ERROR: Zero-length string in representation!");
  std::int16_t k = index_.Find(word_, word_length_);
  if (k == -1)
    return Fail(kNoSuchString);
  if (representation.Count == kMaxEntries)
    return Fail("ERROR: Too many strings in representation!");
  ++representation.Count;
  representation.Entries[representation.Count - 1] = k;
  return true;
}

bool AnswerFileReader::ExpectLineBreak() {
  return ExpectLineBreakChar(kCr) && ExpectLineBreakChar(kLf);
}

bool AnswerFileReader::ExpectLineBreakChar(unsigned char expected) {
  if (io_.AtFileEnd(file_)) {
    if (ReadFailedAtEnd())
      return FailIo();
    return Fail(kMissingLineBreak);
  }
  unsigned char c = io_.ReadChar(file_);
  if (io_.TakeIoStatus() != 0)
    return FailIo();
  if (c != expected)
    return Fail(kMissingLineBreak);
  return true;
}

bool AnswerFileReader::ExpectOnlyBlanks() {
  for (;;) {
    if (io_.AtFileEnd(file_)) {
      if (ReadFailedAtEnd())
        return FailIo();
      return true;
    }
    unsigned char c = io_.ReadChar(file_);
    if (io_.TakeIoStatus() != 0)
      return FailIo();
    if (!IsTrailingBlank(c))
      return Fail("ERROR: Trash in the end of file!");
  }
}

}  // namespace

std::int16_t FindString(const Collection& collection, std::string_view word) {
  if (word.empty() || word.size() > kMaxStringLength)
    return -1;
  for (int i = 1; i <= collection.Count; ++i) {
    if (collection.String(i).View() == word)
      return static_cast<std::int16_t>(i);
  }
  return -1;
}

bool ReadAnswerFile(TextIo& io, platform::Heap& heap, std::string_view file_name,
                    const Collection& collection1, const Collection& collection2,
                    const AnswerFile& answer) {
  return AnswerFileReader(io, answer).Read(heap, file_name, collection1, collection2);
}

}  // namespace matchchk
