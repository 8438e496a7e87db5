#include "ClipRun.h"
#include "codecs/CodecLists.h"
#include "codecs/OtherVideoLists.h"

// DNxHD at every size and rate cell, each of its bitrate rows, and DV at PAL
// and NTSC: the rows the Video page's size and rate handlers leave, built by
// the real builder and run by the real ffmpeg.
namespace {

class PictureRun : public ClipRun
{
protected:
    struct Job : RunJob {
        QString size = {}, rate = {}, pixel = {};  // expected of ffprobe
    };
    std::vector<Job> jobs;

    void pick(const char *control, int row)
    {
        ASSERT_TRUE(setCodecWindows::runStep(setCodecWindows::select(control, row), *target()));
    }
    // Builds the item as it stands; false with the refusal in `why`.
    bool queue(QString *why)
    {
        item->outputFile = nullptr;
        item->encode_FFmpegCommandLine = QString();
        if (!EncodeFunctions::createCommandLine(0, QString(), why))
            return false;
        jobs.push_back({built()});
        return true;
    }
    static QString probeAll(const QString &file)
    {
        return probe(file, "stream=codec_name,width,height,r_frame_rate,pix_fmt");
    }
};

} // namespace

TEST_F(PictureRun, EveryDnxhdCellEncodesAndTheHd720CellsAt24And50AreRefused)
{
    item->EncodeContainer = QStringLiteral("MOV");
    const char *const rates[] = {"24000/1001", "24/1", "25/1", "30000/1001", "50/1", "2997/50"};  // 59.94 is written as it stands
    for (int size : {0, 1}) {
        for (int rate = 0; rate < 6; ++rate) {
            const QString cell = QStringLiteral("%1-%2").arg(size).arg(rate);
            SCOPED_TRACE(cell.toStdString());
            choose(setCodecWindows::movVideo(), QStringLiteral("DNxHD"), QStringLiteral(".mov"), dir.filePath(cell));
            pick("VideoResolution", size);
            pick("VideoFPS", rate);
            const int rows = c("VideoBitrateManual")->count();
            for (int row = 0; row < rows; ++row) {
                pick("VideoBitrateManual", row);
                const QString name = cell + u'-' + c("VideoBitrateManual")->currentText();
                item->outputFile = nullptr;
                item->EncodeFileExtension = QStringLiteral(".mov");
                QDir().mkpath(dir.filePath(name));
                item->destinationPath = makeFileRef(dir.filePath(name));
                QString why;
                const bool refused = size == 0 && (rate == 1 || rate == 4);
                EXPECT_EQ(queue(&why), !refused) << name.toStdString() << ": " << why.toStdString();
                if (refused) {
                    EXPECT_TRUE(why.contains(QLatin1String("60, 75, 90, 110, 120, 145, 180 or 220 Mbit/s")))
                        << why.toStdString();
                    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
                    continue;
                }
                Job &job = jobs.back();
                job.size = size ? QStringLiteral("1920x1080") : QStringLiteral("1280x720");
                job.rate = QString::fromLatin1(rates[rate]);
                job.pixel = QStringLiteral("yuv422p");
                // Only 1080 at 29.97 fps is interlaced.
                EXPECT_EQ(job.command.contains(QLatin1String("+ildct")), size == 1 && rate == 3);
            }
        }
    }
    EXPECT_EQ(jobs.size(), 22u);
    runCommands(jobs);
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_EQ(probeAll(job.output).toStdString(),
                  ("dnxhdx" + job.size + u'x' + job.pixel + u'x' + job.rate).toStdString());
    }
}

TEST_F(PictureRun, MxfDnxhdHd720At24IsRefusedToo)
{
    item->EncodeContainer = QStringLiteral("MXF");
    choose(setCodecWindows::mxfVideo(), QStringLiteral("DNxHD"), QStringLiteral(".mxf"), dir.filePath("mxf"));
    pick("VideoResolution", 0);
    pick("VideoFPS", 1);
    QString why;
    EXPECT_FALSE(queue(&why));
    EXPECT_TRUE(why.contains(QLatin1String("DNxHD at 1280x720"))) << why.toStdString();
}

TEST_F(PictureRun, DvAtPalAndNtscInMovAviAndGxf)
{
    struct Container {
        const char *code, *extension;
        const setCodecWindows::ListSetter &(*setter)();
    };
    const Container containers[] = {
        {"MOV", ".mov", setCodecWindows::movVideo},
        {"AVI", ".avi", setCodecWindows::aviVideo},
        {"GXF", ".gxf", setCodecWindows::gxfVideo},
    };
    for (const Container &k : containers) {
        for (int size : {0, 1}) {
            const QString name = QStringLiteral("%1-%2").arg(QLatin1String(k.code)).arg(size);
            SCOPED_TRACE(name.toStdString());
            item->EncodeContainer = QString::fromLatin1(k.code);
            choose(k.setter(), QStringLiteral("DVVIDEO"), QString::fromLatin1(k.extension), dir.filePath(name));
            pick("VideoResolution", size);
            QString why;
            ASSERT_TRUE(queue(&why)) << why.toStdString();
            Job &job = jobs.back();
            job.size = size ? QStringLiteral("720x576") : QStringLiteral("720x480");
            job.rate = size ? QStringLiteral("25/1") : QStringLiteral("30000/1001");
            job.pixel = size ? QStringLiteral("yuv420p") : QStringLiteral("yuv411p");
        }
    }
    runCommands(jobs);
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_EQ(probeAll(job.output).toStdString(),
                  ("dvvideox" + job.size + u'x' + job.pixel + u'x' + job.rate).toStdString());
    }
}
