#pragma once

#include <QQuickItem>

#include "app/questions/sprite-text/SpriteTextLayout.h"

namespace brenzo {

// The item behind SpriteLabel.qml. It draws at the size that it has on screen, and only while it shows.
class SpriteTextItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
  Q_PROPERTY(QString family MEMBER _family NOTIFY fontChanged)
  Q_PROPERTY(bool bold MEMBER _bold NOTIFY fontChanged)
  Q_PROPERTY(double size MEMBER _size NOTIFY lookChanged)
  Q_PROPERTY(bool bestFit MEMBER _bestFit NOTIFY lookChanged)
  Q_PROPERTY(bool prefersOneLine MEMBER _prefersOneLine NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
  Q_PROPERTY(int horizontalAlignment MEMBER _horizontalAlignment NOTIFY lookChanged)
  Q_PROPERTY(double pixelsPerUnit MEMBER _pixelsPerUnit NOTIFY lookChanged)
  // The words without the tags.
  Q_PROPERTY(QString spokenText READ SpokenText NOTIFY textRead)
  // The font size after fitting.
  Q_PROPERTY(double fittedSize READ FittedSize NOTIFY fitted)

 public:
  SpriteTextItem();

  QString SpokenText() const { return _layout.PlainText(); }
  double FittedSize() const;

 Q_SIGNALS:
  void textChanged();
  void fontChanged();
  void lookChanged();
  void textRead();
  void fitted();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

 private:
  QFont Font() const;
  void Read();
  void Refresh();
  QImage Draw(const std::vector<SpriteTextLayout::Line>& lines, QSizeF extent, double fontPixels) const;
  // 0 at the left, 1 at the right.
  double AlignmentShare() const;

  QString _text;
  QString _family;
  bool _bold = false;
  double _size = 1;
  bool _bestFit = false;
  bool _prefersOneLine = false;
  QColor _color;
  int _horizontalAlignment = Qt::AlignHCenter;
  double _pixelsPerUnit = 1;
  SpriteTextLayout _layout;
};

}  // namespace brenzo
