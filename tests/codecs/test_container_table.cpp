#include "codecs/ContainerTable.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace setCodecWindows;

namespace {

// Puts a recording stand-in into a row's slots and restores the row after.
struct StandIn {
    ContainerRow *row;
    ContainerRow saved;
    QStringList calls;
    explicit StandIn(const QString &container) : row(containerRow(container)), saved(*row)
    {
        row->video = [this](const QString &codec, bool rebuild) {
            calls << QStringLiteral("video %1 %2").arg(codec).arg(rebuild);
            return true;
        };
        row->audio = [this](const QString &codec) {
            calls << QStringLiteral("audio %1").arg(codec);
            return true;
        };
    }
    ~StandIn() { *row = saved; }
};

}  // namespace

TEST(ContainerTable, LookupIsExactAndIgnoresCase)
{
    const struct { const char *text; const char *found; } cases[] = {
        {"MPEG TS", "MPEG TS"}, {"mpeg ts", "MPEG TS"}, {"MPEG", "MPEG"}, {"MPEG PS", "MPEG PS"},
        {"realmedia", "RealMedia"}, {"GIF", "GIF"}, {"MPEG TS ", nullptr}, {"MP", nullptr}, {"", nullptr},
    };
    for (const auto &c : cases) {
        const ContainerRow *r = containerRow(QString::fromLatin1(c.text));
        if (!c.found) {
            EXPECT_EQ(r, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(r, nullptr) << c.text;
        EXPECT_EQ(r->container, QString::fromLatin1(c.found));
    }
    EXPECT_EQ(containerTable().size(), 19u);
}

TEST(ContainerTable, EmptySlotsDoNothingAndFilledSlotsRunOnlyTheirRow)
{
    EXPECT_FALSE(runVideoSetter(QStringLiteral("OGG"), QStringLiteral("THEORA"), false));
    EXPECT_FALSE(runAudioSetter(QStringLiteral("nothing"), QStringLiteral("H264")));

    StandIn mpeg(QStringLiteral("MPEG"));
    StandIn ts(QStringLiteral("MPEG TS"));
    EXPECT_TRUE(runVideoSetter(QStringLiteral("mpeg ts"), QStringLiteral("MPEG2VIDEO"), false));
    EXPECT_TRUE(runAudioSetter(QStringLiteral("MPEG TS"), QStringLiteral("MPEG2VIDEO")));
    EXPECT_TRUE(mpeg.calls.isEmpty());
    EXPECT_EQ(ts.calls, (QStringList{QStringLiteral("video MPEG2VIDEO 0"), QStringLiteral("audio MPEG2VIDEO")}));
}

TEST(ContainerTable, FirstVideoCodecIsH264OnlyWhereOffered)
{
    const struct { const char *container; const char *codec; } cases[] = {
        {"MP4", "H264"}, {"MPEG TS", "H264"}, {"WEBM", "VP8"}, {"OGG", "THEORA"}, {"GIF", "GIF"},
        {"MPEG", "MPEG2VIDEO"}, {"VOB", "MPEG2VIDEO"}, {"MXF", "MPEG2VIDEO"}, {"GXF", "MPEG2VIDEO"},
        {"ASF", "WMV2"}, {"RealMedia", "RV20"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(containerRow(QString::fromLatin1(c.container))->firstVideoCodec, QString::fromLatin1(c.codec))
            << c.container;
    EXPECT_FALSE(containerRow(QStringLiteral("GIF"))->onCodecChange);
    EXPECT_TRUE(containerRow(QStringLiteral("MOV"))->onCodecChange);
}
