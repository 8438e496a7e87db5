#include "platform/ProgramEnd.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Discovery and plain runs start the binary without ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MorvaneTest"));
    ::testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    ProgramEnd::run();
    return code;
}
