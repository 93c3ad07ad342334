// Lines of numbers apart by single spaces, every line ended by LF, as the
// cover task's input and its answers are written: what a validator of such
// lines reads them with, and the messages that name the place of a fault.
#pragma once

#include <string>

#include "problems/common/input_validator.h"

namespace validator {

class NumberLines : public Reader {
 protected:
  // `file` names what is read in a message: "input", "answer".
  explicit NumberLines(const char* file) : file_(file) {}

  // A line of `values` values is there and, when it should hold any, not
  // empty.
  bool LineStart(const std::string& rule, int values) {
    const int byte = input_.Peek();
    if (byte == kEnd)
      return Refuse(Line() + ": missing, the " + file_ + " ends early");
    if (byte == '\n' && values > 0)
      return Refuse(Line() + ": an empty line, " + rule);
    return true;
  }

  // The next byte, within a line, breaks `rule`.
  bool Unexpected(const std::string& rule) {
    const int byte = input_.Peek();
    if (byte == '\r')
      return Refuse(Line() + ": a CR byte, lines end with LF alone");
    if (byte == kEnd)
      return Refuse(Place() + ": missing, the " + file_ + " ends early");
    if (byte == ' ')
      return Refuse(Place() + ": a leading space, a line begins with its first value");
    return Refuse(Place() + ": " + Shown(byte) + ", " + rule);
  }

  // Plain decimal digits without a leading zero: `value` is their number,
  // or greater than `max` when it passes `max`; `shown` the digits as a
  // message shows them and `place` where they begin.
  bool Digits(int max, int& value, std::string& shown, std::string& place) {
    const int first = input_.Peek();
    if (!IsDigit(first))
      return Unexpected("numbers are plain decimal digits");
    place = Place();
    const DigitRun run = ReadDigits(max);
    value = static_cast<int>(run.value);
    if (run.leading_zero)
      return Refuse(place + ": a leading zero, numbers are written without one");
    shown = run.shown;
    return true;
  }

  // The single space after value `count` of a line that holds more.
  bool Separator(const std::string& rule, int count) {
    const int byte = input_.Peek();
    if (byte == '\n')
      return Refuse(Place() + ": the line ends after " + Values(count) + ", " + rule);
    if (byte != ' ')
      return Unexpected("numbers are plain decimal digits");
    input_.Skip();
    const int next = input_.Peek();
    if (next == ' ')
      return Refuse(Place() + ": two spaces, values are apart by single spaces");
    if (next == '\n' || next == kEnd)
      return TrailingSpace();
    return true;
  }

  // The LF after the last of `count` values of a line.
  bool LineEnd(const std::string& rule, int count) {
    const int byte = input_.Peek();
    if (byte == '\n') {
      input_.Skip();
      return true;
    }
    if (byte == kEnd)
      return Refuse("end: the last line has no line end");
    if (byte != ' ')
      return Unexpected(count == 0 ? rule : "numbers are plain decimal digits");
    input_.Skip();
    const int next = input_.Peek();
    if (next == '\n' || next == kEnd)
      return TrailingSpace();
    return Refuse(Place() + ": more than " + Values(count) + ", " + rule);
  }

 private:
  // The space just consumed ends its line.
  bool TrailingSpace() {
    return Refuse(Line() + " column " + std::to_string(input_.column() - 1) +
                  ": a trailing space, a line ends right after its last value");
  }

  static std::string Values(int count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
  }

  const char* file_;
};

}  // namespace validator
