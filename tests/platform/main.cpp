#include <QApplication>

#include <gtest/gtest.h>

// The widgets need an application object before the first test. Test
// discovery runs this program outside CTest's environment, hence the default.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
