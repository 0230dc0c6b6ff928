/*
 * Keeps pairs of key and value in one vector and searches it from the front, so a lookup takes
 * linear time and iteration follows insertion. Keys are compared exactly, with regard to case.
 */
#pragma once

#include <utility>
#include <vector>

#include <QStringList>

namespace brenzo {

// A small map with text keys that keeps its entries in the order in which they were first set.
template <class T>
class OrderedMap {
 public:
  using Entry = std::pair<QString, T>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  // Null when there is no such key.
  const T* Find(const QString& key) const {
    // The result points into the vector, so a later Set of a new key or a Remove can leave it
    // dangling; Value gives a copy instead.
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool Contains(const QString& key) const { return Find(key) != nullptr; }
  T Value(const QString& key, const T& fallback = {}) const {
    const T* value = Find(key);
    return value ? *value : fallback;
  }
  QStringList Keys() const {
    QStringList keys;
    for (const Entry& entry : _entries) keys.append(entry.first);
    return keys;
  }
  int Size() const { return static_cast<int>(_entries.size()); }
  bool IsEmpty() const { return _entries.empty(); }

  void Set(const QString& key, T value) {
    for (Entry& entry : _entries) {
      if (entry.first != key) continue;
      // Overwriting in place keeps the key's position: setting a, b and then a again leaves the
      // order a, b.
      entry.second = std::move(value);
      return;
    }
    _entries.emplace_back(key, std::move(value));
  }
  void Remove(const QString& key) {
    std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
  }

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  // Order counts: the same entries in a different order make unequal maps.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

using TextMap = OrderedMap<QString>;

}  // namespace brenzo
