#pragma once

#include <algorithm>
#include <vector>

namespace brenzo {

// For lists of optionals or pointers.
namespace LinqUtils {

template <class T>
std::vector<T> WhereNotNull(std::vector<T> elements) {
  std::erase_if(elements, [](const T& element) { return !element; });
  return elements;
}

template <class T>
bool AllNull(const std::vector<T>& elements) {
  return std::ranges::all_of(elements, [](const T& element) { return !element; });
}

}  // namespace LinqUtils

namespace CollectionExtensions {

// A shallow copy: elements that are pointers go on sharing what they point to.
template <class T>
std::vector<T> Clone(const std::vector<T>& elements) {
  return elements;
}

}  // namespace CollectionExtensions

// Carries a type and nothing else.
template <class T>
struct GenericClass {};

}  // namespace brenzo
