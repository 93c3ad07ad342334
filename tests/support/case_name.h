#pragma once

// How the cases of a parameterised test are printed and named, so that a
// test's name says what it tests and is the same in every build.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace testing_support {

// A case that carries its own name.
template <typename Case>
concept NamedCase = requires(const Case& c) {
  std::string_view(c.name);
};

// gtest prints a named case as its name. A test file takes this in with
// `using testing_support::PrintTo;` in the namespace of its cases.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Names each test of a suite after its case: what gtest prints of it, with
// blanks and slashes written as "_" and other signs left out, and for a
// combination of cases their names joined by "_". Pass it as the last
// argument of INSTANTIATE_TEST_SUITE_P.
struct CaseName {
  template <typename Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    return NameOf(info.param);
  }

 private:
  template <typename... Parts>
  static std::string NameOf(const std::tuple<Parts...>& parts) {
    return std::apply(
        [](const auto& first, const auto&... rest) {
          return (NameOf(first) + ... + ("_" + NameOf(rest)));
        },
        parts);
  }

  template <typename Param>
  static std::string NameOf(const Param& param) {
    std::string printed;
    if constexpr (std::is_convertible_v<const Param&, std::string_view>)
      printed = std::string_view(param);
    else
      printed = testing::PrintToString(param);
    std::string name;
    for (char c : printed) {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
        name += c;
      else if (c == ' ' || c == '/')
        name += '_';
    }
    return name;
  }
};

}  // namespace testing_support
