#include <gmock/gmock.h>

#include "app/coding/board/LineFaces.h"

namespace brenzo {
namespace {

using testing::ElementsAreArray;

// What the list's view is told, as "changed 1-2", "inserted 3-3" or "removed 0-1".
QStringList Notices(LineFaces& list, const QVariantList& faces) {
  QStringList said;
  const auto note = [&said](const char* what, int first, int last) {
    said.append(QString("%1 %2-%3").arg(what).arg(first).arg(last));
  };
  const auto changed =
      QObject::connect(&list, &LineFaces::dataChanged,
                       [&](const QModelIndex& a, const QModelIndex& b) { note("changed", a.row(), b.row()); });
  const auto inserted = QObject::connect(
      &list, &LineFaces::rowsInserted, [&](const QModelIndex&, int first, int last) { note("inserted", first, last); });
  const auto removed = QObject::connect(&list, &LineFaces::rowsRemoved,
                                        [&](const QModelIndex&, int first, int last) { note("removed", first, last); });
  list.Show(faces);
  QObject::disconnect(changed);
  QObject::disconnect(inserted);
  QObject::disconnect(removed);
  return said;
}

QVariantList Faces(const QString& letters) {
  QVariantList faces;
  for (const QChar letter : letters) faces.append(QString(letter));
  return faces;
}

TEST(LineFaces, OnlyTheRowsThatDifferAreTouched) {
  const struct {
    const char* before;
    const char* after;
    QStringList notices;
  } cases[] = {
      {"", "AB", {"inserted 0-1"}},
      {"AB", "ABC", {"inserted 2-2"}},
      {"AB", "AXB", {"changed 1-1", "inserted 2-2"}},
      {"ABC", "AXC", {"changed 1-1"}},
      {"ABC", "AC", {"changed 1-1", "removed 2-2"}},
      {"ABC", "C", {"changed 0-0", "removed 1-2"}},
      {"ABC", "", {"removed 0-2"}},
      {"ABC", "ABC", {}},
  };
  for (const auto& [before, after, notices] : cases) {
    SCOPED_TRACE(std::string(before) + " to " + after);
    LineFaces list;
    list.Show(Faces(before));
    EXPECT_THAT(Notices(list, Faces(after)), ElementsAreArray(notices));
    QVariantList shown;
    for (int row = 0; row < list.rowCount(); ++row) shown.append(list.data(list.index(row), Qt::UserRole));
    EXPECT_EQ(shown, Faces(after));
  }
}

}  // namespace
}  // namespace brenzo
