#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace judgeadapt {

// The part of std::span that the adapter's rows and command lines use:
// std::span is C++20, and the one-file checkers are built as C++17.
template <typename T>
class Span {
 public:
  constexpr Span() = default;
  constexpr Span(T* data, std::size_t size) : data_(data), size_(size) {}
  // An array, or any container that keeps its elements in one array.
  template <typename Container, typename = std::enable_if_t<std::is_convertible_v<
                                    decltype(std::data(std::declval<Container&>())), T*>>>
  constexpr Span(Container& container) : data_(std::data(container)), size_(std::size(container)) {}

  constexpr T* begin() const { return data_; }
  constexpr T* end() const { return data_ + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr T& operator[](std::size_t i) const { return data_[i]; }
  // The elements from `offset` on.
  constexpr Span subspan(std::size_t offset) const { return {data_ + offset, size_ - offset}; }

 private:
  T* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace judgeadapt
