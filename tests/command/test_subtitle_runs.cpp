// Commands the subtitle section builds, run by Debian's ffmpeg on small media.
#include "test_subtitle_fixture.h"

#include "TestMedia.h"
#include "command/SubtitleOptions.h"
#include "platform/ShellPath.h"

#include <QFile>
#include <QTemporaryDir>

using namespace EncodeFunctions;

namespace {

class SubtitleRun : public SubtitleTest
{
protected:
    QTemporaryDir out;
    QString ffmpeg;

    void SetUp() override
    {
        SubtitleTest::SetUp();
        ASSERT_TRUE(subtitleMedia().ok);
        ASSERT_TRUE(out.isValid());
        ffmpeg = shellPath(TestMedia::ffmpeg());
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
    }

    QString outPath(const QString &name) const { return out.path() + u'/' + name; }

    // First-frame checksums of the picture ffmpeg makes with this filter text.
    QByteArray pictureSums(const QString &source, const QString &filter, const QString &name)
    {
        const QString sums = outPath(name);
        QString log;
        const QString vf = filter.isEmpty() ? QString() : QStringLiteral(" -vf ") + filter + QStringLiteral(" -sn");
        EXPECT_TRUE(runCommand(ffmpeg + QStringLiteral(" -v error -i ") + shellPath(source) + vf
                                   + QStringLiteral(" -an -frames:v 5 -f framemd5 -y ") + shellPath(sums),
                               &log))
            << log.toStdString();
        QFile f(sums);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(SubtitleRun, SoftSrtIntoMkvAndMp4)
{
    // A file name the filter and the shell both care about.
    const QString srt = outPath(QStringLiteral("it's [a]: b, c; $d.srt"));
    ASSERT_TRUE(QFile::copy(subtitleMedia().srt, srt));
    for (const char *container : {"MKV", "MP4"}) {
        SetUp();
        item->EncodeContainer = QString::fromLatin1(container);
        softFile(srt, QStringLiteral("German [ger]"), QStringLiteral("UTF-8"));
        const QString section = compile();
        const QString target = outPath(QStringLiteral("soft.") + QString::fromLatin1(container).toLower());
        QString log;
        ASSERT_TRUE(runCommand(ffmpeg + QStringLiteral(" -v error -i ") + shellPath(subtitleMedia().clip) + ExtraInputFiles
                                   + QStringLiteral(" -map 0:v -map 0:a -map 1:0 -c:v copy -c:a copy") + section
                                   + QStringLiteral(" -y ") + shellPath(target),
                               &log))
            << log.toStdString();
        const QString expected = QString::fromLatin1(qstrcmp(container, "MKV") == 0 ? "subrip" : "mov_text");
        EXPECT_TRUE(streamCodecs(target).contains(expected + QStringLiteral(":subtitle:ger"))) << container;
    }
}

TEST_F(SubtitleRun, CopiedSubtitleStream)
{
    for (const char *container : {"MKV", "MP4"}) {
        SetUp();
        item->EncodeContainer = QString::fromLatin1(container);
        item->SubtitlesStreams = subtitleMedia().probeLines;
        softCopy(1);
        const QString section = compile();
        const QString target = outPath(QStringLiteral("copied.") + QString::fromLatin1(container).toLower());
        QString log;
        ASSERT_TRUE(runCommand(ffmpeg + QStringLiteral(" -v error -i ") + shellPath(subtitleMedia().withSubs)
                                   + QStringLiteral(" -map 0:v -map 0:a -map 0:2 -c:v copy -c:a copy") + section
                                   + QStringLiteral(" -y ") + shellPath(target),
                               &log))
            << log.toStdString();
        const QString expected = QString::fromLatin1(qstrcmp(container, "MKV") == 0 ? "subrip" : "mov_text");
        EXPECT_EQ(streamCodecs(target).filter(QStringLiteral(":subtitle")).value(0).section(u':', 0, 1),
                  expected + QStringLiteral(":subtitle"));
    }
}

TEST_F(SubtitleRun, BurnedInExternalSrtWithAwkwardPathAndStyle)
{
    const QString srt = outPath(QStringLiteral("it's [a]: b, c; \\d \"e\" $f.srt"));
    ASSERT_TRUE(QFile::copy(subtitleMedia().srt, srt));
    auto entry = hardFile(srt);
    entry->CharsetEncoding = QStringLiteral("UTF-8");
    entry->HardburnForceStyle = true;
    entry->HardburnForceFont = QStringLiteral("DejaVu Sans: O'Neil [x]");
    entry->HardburnForceSize = QStringLiteral("40");
    entry->HardburningForceBackground = true;
    compile();
    ASSERT_FALSE(SubtitleHardBurningFilterText.isEmpty());
    const QByteArray plain = pictureSums(subtitleMedia().clip, QString(), QStringLiteral("plain.txt"));
    const QByteArray burned = pictureSums(subtitleMedia().clip, QStringLiteral("scale=320:240,") + SubtitleHardBurningFilterText,
                                          QStringLiteral("burned.txt"));
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(burned.isEmpty());
    EXPECT_NE(plain, burned); // the cue was drawn
}

TEST_F(SubtitleRun, BurnedInEmbeddedTextStream)
{
    item->sourcePath = makeFileRef(subtitleMedia().withSubs);
    item->outputFile = makeFileRef(outPath(QStringLiteral("My Film.mp4")));
    item->SubtitlesStreams = subtitleMedia().probeLines;
    auto entry = hardStream(0);
    entry->HardburnForceStyle = true;
    entry->HardburnForceSize.clear();
    compile();
    EXPECT_TRUE(alerts.isEmpty()) << alerts.value(0).toStdString();
    EXPECT_EQ(SubtitleHardBurningFilterText,
              QStringLiteral("subtitles=") + shellDoubleQuoted(subtitleExtractionFile(*item))
                  + QStringLiteral(":force_style=\"'FontName=Arial,Fontsize=16,PrimaryColour=&HFFFFFF'\""));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Hardburn Embedded Subtitles with subs.mkv"));
    EXPECT_EQ(entry->HardburnForceSize, QStringLiteral("16"));

    const QByteArray plain = pictureSums(subtitleMedia().withSubs, QString(), QStringLiteral("plain.txt"));
    const QByteArray burned = pictureSums(subtitleMedia().withSubs, SubtitleHardBurningFilterText, QStringLiteral("burned.txt"));
    ASSERT_FALSE(burned.isEmpty());
    EXPECT_NE(plain, burned);
}

TEST_F(SubtitleRun, UnreadableEmbeddedStreamIsReportedAndSkipped)
{
    item->sourcePath = makeFileRef(subtitleMedia().withSubs);
    // The probe names a stream the file does not have.
    item->SubtitlesStreams = QStringLiteral("Stream #0:7(eng): Subtitle: subrip\n");
    hardFile(QStringLiteral("/m/earlier.srt"));
    hardStream(0);
    compile();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].startsWith(QStringLiteral("Error reading subtitles.\n\n")));
    EXPECT_EQ(SubtitleHardBurningFilterText, QStringLiteral("subtitles=\"/m/earlier.srt\""));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Hardburn External Subtitles"));
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);
}
