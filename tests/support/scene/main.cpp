#include <QGuiApplication>
#include <gmock/gmock.h>

#include "engine/storage/Resources.h"
#include "tests/support/driver/Offscreen.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  brenzo::PreferOffscreen();
  const QGuiApplication application(argc, argv);
  brenzo::Resources::Mount();
  return RUN_ALL_TESTS();
}
