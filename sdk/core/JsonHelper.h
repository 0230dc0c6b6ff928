/*
 * Turns texts, numbers, lists, text maps and whole records into ordered JSON values, so that
 * members come out in the order in which they went in. Table builds an object from a literal list
 * by way of TableEntry, while ToHashtable walks a record with ForEachField; both rely on the
 * ToValue overloads to convert each value.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "sdk/core/Json.h"
#include "sdk/core/RecordJson.h"

// Makes untyped values for the SDK's own JSON writer.
namespace brenzo::JsonHelper {

inline JsonValue ToValue(const QString& text) { return text.toStdString(); }
inline JsonValue ToValue(int number) { return number; }
inline JsonValue ToValue(const std::vector<int>& numbers) { return numbers; }
inline JsonValue ToValue(const TextMap& texts) {
  JsonValue table = JsonValue::object();
  for (const auto& [key, text] : texts) table[key.toStdString()] = ToValue(text);
  return table;
}

struct TableEntry {
  // The content is converted at once, but only the pointer to the name is kept, so the name must
  // outlive the entry, as a string literal does.
  TableEntry(const char* name, const auto& content) : key(name), value(ToValue(content)) {}

  const char* key;
  JsonValue value;
};

// Table({{"email", email}, {"skip", 1}})
inline JsonValue Table(std::initializer_list<TableEntry> entries = {}) {
  JsonValue table = JsonValue::object();
  for (const TableEntry& entry : entries) table[entry.key] = entry.value;
  return table;
}

// A record's fields by name; a text that was never set is left out.
template <Record R>
JsonValue ToHashtable(const R& record) {
  JsonValue table = JsonValue::object();
  brenzo::detail::ForEachField(record, [&table]<class T>(const QString& name, const T& field) {
    if constexpr (std::is_same_v<T, QString>) {
      // Only a null QString is skipped; one set to "" is still written. Table makes "" of both.
      if (field.isNull()) return true;
    }
    table[name.toStdString()] = ToValue(field);
    return true;
  });
  return table;
}

template <Record R>
JsonValue ToArrayList(const std::vector<R>& records) {
  JsonValue list = JsonValue::array();
  for (const R& record : records) list.push_back(ToHashtable(record));
  return list;
}

}  // namespace brenzo::JsonHelper
