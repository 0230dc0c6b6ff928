// An empty Qt Quick window of the app's size, which says when it has drawn.

#include <iostream>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
  QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                   &application, [] { std::cerr << "The first picture is on screen\n"; });
  return QGuiApplication::exec();
}
