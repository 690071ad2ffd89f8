// A filled rectangle without outline, as the class library's shape: the docked panel's
// background and its hatched margins.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QWidget>

namespace zuv {

class TShape : public QWidget {
 public:
  TShape(QWidget* parent, QRect geometry, QBrush brush) : QWidget(parent), brush_(brush) {
    setGeometry(geometry);
  }
  void SetBrush(const QBrush& brush) {
    brush_ = brush;
    update();
  }
  const QBrush& Brush() const { return brush_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush_);
    painter.drawRect(rect());
  }

 private:
  QBrush brush_;
};

}  // namespace zuv
