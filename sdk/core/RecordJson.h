#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>

#include "sdk/core/OrderedMap.h"
#include "sdk/core/Record.h"

class QDateTime;

namespace brenzo {

// The backend's replies are written for two readers. The engine reader matches member names exactly and leaves dates
// unset; the general reader falls back to a match without regard to case.
enum class JsonReader { Engine, General };

template <class T>
concept Record = requires {
  T::kFieldNames;
};

namespace detail {

QStringList SplitFieldNames(const char* names);

// Calls visit(name, field) for each field in order, until one call gives false.
template <class R, class Visit>
bool ForEachField(R& record, Visit visit) {
  const QStringList names = SplitFieldNames(R::kFieldNames);
  auto name = names.begin();
  return std::apply([&](auto&... field) { return (visit(*name++, field) && ...); }, record.Fields());
}

// One value of a parsed text. Each Read gives false when the value cannot be what the target is.
class ValueReader {
 public:
  using Use = std::function<bool(const ValueReader&)>;

  // False when the text is not JSON, is null or nests absurdly deep; otherwise what `use` gives.
  static bool Parse(const QString& text, JsonReader reader, const Use& use);

  bool Read(int& target) const;
  bool Read(bool& target) const;
  bool Read(QString& target) const;
  bool Read(QStringList& target) const;
  bool Read(QDateTime& target) const;
  bool Read(UntypedValue& target) const;

  template <class E>
  requires std::is_enum_v<E>
  bool Read(E& target) const {
    if (int number = 0; Read(number)) target = static_cast<E>(number);
    return true;
  }

  template <class T>
  bool Read(std::optional<T>& target) const {
    return IsNull() || Read(target.emplace());
  }

  // A null where a record should be is left out; a list of optionals keeps its place.
  template <class T>
  bool Read(std::vector<T>& target) const {
    return ForEachElement([&](const ValueReader& element) {
      return (Record<T> && element.IsNull()) || element.Read(target.emplace_back());
    });
  }

  template <class T>
  bool Read(OrderedMap<T>& target) const {
    return ForEachMember([&](const QString& name, const ValueReader& member) {
      T value{};
      if (!member.Read(value)) return false;
      target.Set(name, std::move(value));
      return true;
    });
  }

  template <Record R>
  bool Read(R& target) const {
    if (!IsObject()) return IsNull();
    return ForEachField(target, [this](const QString& name, auto& field) {
      const std::optional<ValueReader> member = Member(name);
      return !member || member->Read(field);
    });
  }

 private:
  ValueReader(const nlohmann::ordered_json& value, JsonReader reader) : _value(&value), _reader(reader) {}

  bool IsNull() const;
  bool IsObject() const;
  std::optional<ValueReader> Member(const QString& name) const;
  bool ForEachElement(const Use& use) const;
  bool ForEachMember(const std::function<bool(const QString&, const ValueReader&)>& use) const;

  const nlohmann::ordered_json* _value;
  JsonReader _reader;
};

QByteArray WriteValue(int value);
QByteArray WriteValue(bool value);
QByteArray WriteValue(double value);
QByteArray WriteValue(const QString& value);
QByteArray WriteValue(const std::vector<int>& values);

}  // namespace detail

// Reads a record, a list or a map. Absent and null members stay empty and unknown ones are ignored. Nothing when the
// text is not JSON of that shape.
template <class T>
std::optional<T> ReadRecord(const QString& text, JsonReader reader) {
  T result{};
  const auto read = [&result](const detail::ValueReader& value) { return value.Read(result); };
  if (!detail::ValueReader::Parse(text, reader, read)) return std::nullopt;
  return result;
}

// A record's JSON text in UTF-8: every field, in order, without white space.
template <Record R>
QByteArray WriteRecord(const R& record) {
  QByteArrayList members;
  detail::ForEachField(record, [&members](const QString& name, const auto& field) {
    members.append(detail::WriteValue(name) + ':' + detail::WriteValue(field));
    return true;
  });
  return '{' + members.join(',') + '}';
}

}  // namespace brenzo
