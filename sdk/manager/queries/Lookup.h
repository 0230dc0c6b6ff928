#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include <QStringList>

// The few ways in which the cache's lists are searched. None of them minds missing data.
namespace brenzo {

// Null when the index is outside the list.
template <class R>
const R* At(const std::vector<R>& records, int index) {
  return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

// The position of the first record whose field has that value, or -1.
template <class R, class T>
int IndexWith(const std::vector<R>& records, T R::*field, const std::type_identity_t<T>& value) {
  const auto found = std::ranges::find(records, value, field);
  return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

template <class R, class T>
const R* FirstWith(const std::vector<R>& records, T R::*field, const std::type_identity_t<T>& value) {
  return At(records, IndexWith(records, field, value));
}

// A field of a record that may be absent, given as a pointer or an optional.
template <class Maybe, class R, class T>
std::optional<T> FieldOf(const Maybe& record, T R::*field) {
  if (!record) return std::nullopt;
  return (*record).*field;
}

// One field of every record, in order.
template <class R, class T>
auto Column(const std::vector<R>& records, T R::*field) {
  std::conditional_t<std::is_same_v<T, QString>, QStringList, std::vector<T>> column;
  for (const R& record : records) column.push_back(record.*field);
  return column;
}

}  // namespace brenzo
