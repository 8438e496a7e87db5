#include "platform/Fonts.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A font named as a ".ttf" of the font folders is found whatever the letter
// case; any other name goes to fontconfig's best match; no name, no file.
TEST(Fonts, NameToFile)
{
    if (QStandardPaths::findExecutable("fc-match").isEmpty())
        GTEST_SKIP() << "fontconfig is not installed";
    const QString dejavu = Fonts::fontFile("dejavusans");
    if (!dejavu.isEmpty()) {
        EXPECT_EQ(QFileInfo(dejavu).fileName(), "DejaVuSans.ttf");
    }
    const QString other = Fonts::fontFile("tahoma");
    EXPECT_TRUE(QFileInfo(other).isFile()) << other.toStdString();
    EXPECT_EQ(Fonts::fontFile("Tahoma"), other);
    EXPECT_TRUE(Fonts::fontFile("  ").isEmpty());
    EXPECT_TRUE(Fonts::fontFile("../x").isEmpty());
    EXPECT_TRUE(Fonts::fontFile("/usr/share/fonts/truetype/dejavu/DejaVuSans").isEmpty());
}

} // namespace
