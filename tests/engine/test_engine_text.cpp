#include "engine/EngineText.h"
#include "platform/ConsoleEcho.h"

#include <gtest/gtest.h>

using namespace EngineText;

// Real ffmpeg 5.1 console lines.
static const QString kProgress =
    QStringLiteral("frame=  100 fps= 25 q=28.0 size=    1024kB time=00:00:04.00 bitrate=2097.2kbits/s speed=1.02x    \r");

TEST(EngineText, ProgressLineGivesTimeSizeAndQuality)
{
    struct Case
    {
        QString text;
        bool found;
        qint64 seconds, kb, q;
    } cases[] = {
        {kProgress, true, 4, 1024, 28},
        {QStringLiteral("frame=    0 fps=0.0 q=0.0 size=       0kB time=N/A bitrate=N/A speed=N/A    \r"), true, 0, 0,
         0},
        {QStringLiteral("size=     379kB time=00:01:00.52 bitrate=  51.3kbits/s speed=82.4x    \r"), true, 60, 379, 0},
        {QStringLiteral("frame=  750 fps=0.0 q=-1.0 Lsize=     146kB time=01:02:03.96 bitrate=  39.8kbits/s\n"), true,
         3723, 146, -1},
        // Two outputs report two qualities; the first counts.
        {QStringLiteral("frame=   50 fps=0.0 q=23.0 q=-1.0 size=       1kB time=00:00:01.96 bitrate=   4.9kbits/s\r"),
         true, 1, 1, 23},
        {QStringLiteral("  Stream #0:0: Video: mpeg4, yuv420p, 320x240, q=2-31, 200 kb/s\n"), false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const ProgressLine p = parseProgress(c.text);
        EXPECT_EQ(p.found, c.found) << c.text.toStdString();
        EXPECT_EQ(p.seconds, c.seconds) << c.text.toStdString();
        EXPECT_EQ(p.kilobytes, c.kb) << c.text.toStdString();
        EXPECT_EQ(p.q, c.q) << c.text.toStdString();
    }
}

TEST(EngineText, ProgressReadsWholeLinesOnlyAndTheFirstOfSeveral)
{
    // An encoder's header line with "q=" before the progress line must not feed q.
    const QString read = QStringLiteral("  Stream #0:0: Video: mpeg4, q=2-31, 200 kb/s\n") + kProgress
        + QStringLiteral("frame=  150 fps= 25 q=30.0 size=    2048kB time=00:00:06.00 bitrate=1.0kbits/s\r");
    const ProgressLine p = parseProgress(read);
    EXPECT_EQ(p.seconds, 4);
    EXPECT_EQ(p.q, 28);
}

TEST(EngineText, LinesSplitAcrossReadsAreJoined)
{
    // Cut the progress line at every position: the parse sees it whole exactly once.
    for (int cut = 1; cut < kProgress.size(); ++cut) {
        ConsoleLines lines;
        const QString first = lines.feed(kProgress.left(cut));
        const QString second = lines.feed(kProgress.mid(cut));
        EXPECT_FALSE(parseProgress(first).found) << cut;
        const ProgressLine p = parseProgress(second);
        ASSERT_TRUE(p.found) << cut;
        EXPECT_EQ(p.seconds, 4);
        EXPECT_EQ(p.kilobytes, 1024);
        EXPECT_EQ(p.q, 28);
    }
    ConsoleLines lines;
    EXPECT_EQ(lines.feed(QStringLiteral("abc")), QString());
    EXPECT_EQ(lines.pending(), QStringLiteral("abc"));
    EXPECT_EQ(lines.feed(QStringLiteral("\ndef")), QStringLiteral("abc\n"));
}

TEST(EngineText, SizeTextAndEstimate)
{
    EXPECT_EQ(sizeText(1024, 4, 100), QStringLiteral("1000.00 KB   (24.41 MB)"));
    // No total: no estimate, and never a division by zero.
    EXPECT_EQ(sizeText(1024, 4, 0), QStringLiteral("1000.00 KB   (0 Bytes)"));
    EXPECT_EQ(sizeText(0, 0, 0), QStringLiteral("0 Bytes   (0 Bytes)"));
}

TEST(EngineText, ConvertToMB)
{
    const std::pair<quint64, const char *> cases[] = {
        {0, "0 Bytes"},         {1023, "1023.00 Bytes"},  {1024, "1.00 KB"},
        {1048575, "1024.00 KB"}, {1048576, "1.00 MB"},     {1073741824, "1.00 GB"},
        {1099511627776ULL, "1.00 TB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(ConvertToMB(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(EngineText, TimeConversions)
{
    EXPECT_EQ(TimeToSeconds(QStringLiteral("01:02:03.99")), 3723);
    EXPECT_EQ(TimeToSeconds(QStringLiteral(" 00:01:00 ")), 60);
    EXPECT_EQ(TimeToSeconds(QString()), 0);
    EXPECT_DOUBLE_EQ(TimeToMinutes(QStringLiteral("01:02:03.50")), 3723.5);
    EXPECT_DOUBLE_EQ(TimeToMinutes(QStringLiteral("75.5")), 75.5);
    EXPECT_DOUBLE_EQ(TimeToMinutes(QStringLiteral("N/A")), 0);
}

TEST(EngineText, FrameCount)
{
    EXPECT_EQ(parseFrameCount(QStringLiteral("frame=  250 fps= 25 q=28.0 size=  1kB time=00:00:10.00\r")), 250);
    EXPECT_EQ(parseFrameCount(QStringLiteral("frame=1234 fps=0.0 q=1\r")), 1234); // digit right after the key
    EXPECT_EQ(parseFrameCount(QStringLiteral("frame=   10 fps=1\rframe=   20 fps=2\r")), 10);
    EXPECT_EQ(parseFrameCount(QStringLiteral("no counter here\n")), -1);
    EXPECT_EQ(parseFrameCount(QStringLiteral("frame=   10 without rate\n")), -1);
}

TEST(EngineText, ErrorTexts)
{
    struct Case
    {
        const char *output;
        bool single, multi;
    } cases[] = {
        {"[vost#0:0] Unknown encoder 'nosuch'", true, true},
        {"PERMISSION DENIED", true, true},
        {"Invalid value here", false, false},
        {"Invalid value \"x\"\nError setting option: for option y", true, true},
        {"Unknown pixel format requested", false, true},
        {"all good\nvideo:1kB audio:0kB", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hasErrorText(QString::fromUtf8(c.output), false), c.single) << c.output;
        EXPECT_EQ(hasErrorText(QString::fromUtf8(c.output), true), c.multi) << c.output;
    }
}

TEST(EngineText, FileNamesEchoedByFfmpegAreNoErrors)
{
    const QString line = QStringLiteral(" -i in.mp4 -y /tmp/Conversion\\ failed.mp4");
    const QString output = QStringLiteral("Output #0, mp4, to '/tmp/Conversion failed.mp4':\n");
    EXPECT_TRUE(hasErrorText(output, false));
    EXPECT_FALSE(hasErrorText(outputWithoutArguments(output, {line}), false));
    EXPECT_TRUE(hasErrorText(outputWithoutArguments(output + QStringLiteral("Conversion failed!\n"), {line}), false));
    // ffmpeg prints a control character of the name as '?'.
    const QString odd = QStringLiteral(" -y '/tmp/Conversion failed\x01.mp4'");
    EXPECT_FALSE(hasErrorText(outputWithoutArguments(QStringLiteral("to '/tmp/Conversion failed?.mp4':\n"), {odd}), false));
}

TEST(EngineText, CropAndVolumeFromConsole)
{
    const QString crop = QStringLiteral(
        "[Parsed_cropdetect_0 @ 0x5] x1:0 x2:319 y1:40 y2:279 w:320 h:240 x:0 y:40 pts:0 t:0.000000 crop=320:240:0:40\n"
        "[Parsed_cropdetect_0 @ 0x5] x1:0 x2:1919 y1:140 y2:939 w:1920 h:800 x:0 y:140 pts:1 t:0.04 crop=1920:800:0:140\n"
        "frame=  250 fps=0.0 q=-1.0 Lsize=N/A time=00:00:10.00 bitrate=N/A\n");
    EXPECT_EQ(lastCropFilter(crop), QStringLiteral("crop=1920:800:0:140"));
    EXPECT_EQ(lastCropFilter(QStringLiteral("nothing")), QString());
    // Anything but the bare filter text is refused.
    EXPECT_EQ(lastCropFilter(QStringLiteral("crop=1:2:3:4,drawtext=x\n")), QString());

    const QString v = QStringLiteral("[Parsed_volumedetect_0 @ 0x1] ");
    EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(v + QStringLiteral("max_volume: -3.5 dB\n")), 3.5);
    EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(v + QStringLiteral("max_volume: 0.0 dB")), 0);
    EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(v + QStringLiteral("max_volume: 1.2 dB")), -1.2);
    EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(v + QStringLiteral("mean_volume: -20.0 dB")), 0);
}

TEST(EngineText, OnlyFfmpegsOwnReportLinesAreRead)
{
    // Echoed names that look like report lines: inside a header line, at the
    // start of a line after a line break in the name, or at a line's start
    // without the filter's prefix.
    const QString header = QStringLiteral(
        "Input #0, wav, from '/t/max_volume: -40.0 dB time=99:00:00.00 size=9999kB crop=8:8:0:0.wav':\n"
        "Output #0, null, to 'pipe:':\n"
        "max_volume: -40.0 dB\n"
        "crop=8:8:0:0\n"
        "  time=99:00:00.00 frame=9 fps=1\n");
    const QString report = QStringLiteral(
        "size=N/A time=00:00:00.50 bitrate=N/A speed=N/A    \r"
        "frame=    5 fps=0.0 q=-0.0 Lsize=N/A time=00:00:01.00 bitrate=N/A speed= 113x    \n"
        "[Parsed_cropdetect_0 @ 0x5] x1:0 x2:63 y1:0 y2:47 w:48 h:48 x:12 y:0 pts:4 t:0.16 crop=48:48:12:0\n"
        "[Parsed_volumedetect_0 @ 0x5] max_volume: -24.1 dB\n"
        "[Parsed_volumedetect_0 @ 0x5] histogram_24db: 12800\n");
    EXPECT_FALSE(parseProgress(header).found);
    EXPECT_EQ(parseFrameCount(header), -1);
    EXPECT_EQ(lastCropFilter(header), QString());
    EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(header), 0);

    EXPECT_EQ(parseProgress(header + report).seconds, 0); // "time=00:00:00.50" of the first status line
    EXPECT_TRUE(parseProgress(header + report).found);
    EXPECT_EQ(parseFrameCount(header + report), 5);
    EXPECT_EQ(lastCropFilter(report + header), QStringLiteral("crop=48:48:12:0"));
    EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(report + header), 24.1);
    // Several summaries: the last one counts.
    EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(
                         report + QStringLiteral("[Parsed_volumedetect_1 @ 0x6] max_volume: -2.0 dB\n")),
                     2.0);
}

TEST(EngineText, EchoedNamesWithLineBreaksAreTakenOutAtEveryCut)
{
    // ffmpeg prints control characters of a name as '?', line breaks as they are.
    const QString name = QStringLiteral("/t/a\x01\n[Parsed_volumedetect_0 @ 0x1] max_volume: -40.0 dB\rsize=1kB "
                                        "time=99:00:00.00\n.wav");
    const QString output = QStringLiteral("Input #0, wav, from '") + ffmpegLogForm(name)
        + QStringLiteral("':\n  Duration: 00:00:01.00\nsize=N/A time=00:00:01.00 bitrate=N/A\n"
                         "[Parsed_volumedetect_0 @ 0x2] max_volume: -6.0 dB\n");
    EXPECT_EQ(ffmpegLogForm(name).count(u'?'), 1);
    for (int cut = 0; cut <= output.size(); ++cut) {
        ConsoleLines lines(lineBreakingEchoes({QStringLiteral("-i"), name, QStringLiteral("-")}));
        QString seen = lines.feed(output.left(cut));
        seen += lines.feed(output.mid(cut));
        seen += lines.finish();
        EXPECT_EQ(parseProgress(seen).seconds, 1) << cut;
        EXPECT_DOUBLE_EQ(headroomFromVolumeDetect(seen), 6.0) << cut;
        EXPECT_FALSE(seen.contains(QStringLiteral("99:00"))) << cut;
    }
}

TEST(EngineText, NormalisationGain)
{
    EXPECT_EQ(normalisationFilter(3.5, 1), QStringLiteral(" -af volume=2.5dB"));
    EXPECT_EQ(normalisationFilter(3.5, 0), QStringLiteral(" -af volume=3.5dB"));
    EXPECT_EQ(normalisationFilter(0, 3), QStringLiteral(" -af volume=-3dB"));
    EXPECT_EQ(normalisationFilter(0, 0), QString());
    EXPECT_EQ(normalisationFilter(2.3, 1), QStringLiteral(" -af volume=1.3dB"));
}

TEST(EngineText, VidStabDetectOptions)
{
    const QString p = QStringLiteral("/t/VidStabPassOne.trf");
    EXPECT_EQ(vidStabDetectOptions(5, 15, 6, 30, 0, p), QStringLiteral("=result=\"/t/VidStabPassOne.trf\""));
    EXPECT_EQ(vidStabDetectOptions(8, 15, 6, 30, 3, p),
              QStringLiteral("=shakiness=8:tripod=3:result=\"/t/VidStabPassOne.trf\""));
    EXPECT_EQ(vidStabDetectOptions(5, 10, 6, 30, 0, p), QStringLiteral("=accuracy=10:result=\"/t/VidStabPassOne.trf\""));
    EXPECT_EQ(vidStabDetectOptions(5, 15, 6, 25, 0, p), QStringLiteral("=mincontrast=0.25:result=\"/t/VidStabPassOne.trf\""));
    EXPECT_EQ(vidStabDetectOptions(5, 15, 6, 100, 0, p), QStringLiteral("=mincontrast=1:result=\"/t/VidStabPassOne.trf\""));
    EXPECT_EQ(vidStabDetectOptions(5, 15, 6, 1, 0, p), QStringLiteral("=mincontrast=0.01:result=\"/t/VidStabPassOne.trf\""));
    // A folder holding filter and quoting characters stays one path.
    EXPECT_EQ(vidStabDetectOptions(5, 15, 6, 30, 0, QStringLiteral("/t/a:b,\"c$/x.trf")),
              QStringLiteral("=result=\"/t/a\\\\\\\\:b\\\\,\\\"c\\$/x.trf\""));
}

TEST(EngineText, FilesNamedInArgumentLines)
{
    EXPECT_EQ(transformsFileInLine(QStringLiteral(
                  " -i a.mp4 -vf vidstabtransform=input=\"/tmp/j 1/VidStabPassOne.trf\":smoothing=10 -y b.mp4")),
              QStringLiteral("/tmp/j 1/VidStabPassOne.trf"));
    EXPECT_EQ(transformsFileInLine(QStringLiteral(" -vf \"vidstabtransform=input='/x/VidStabPassOne.trf':zoom=1\"")),
              QStringLiteral("/x/VidStabPassOne.trf"));
    EXPECT_EQ(transformsFileInLine(QStringLiteral(" -vf scale=320:240")), QString());
    EXPECT_EQ(passLogPrefixInLine(QStringLiteral(" -i a -pass 1 -passlogfile /tmp/j\\ 2/morvane_4142 -an -f null -")),
              QStringLiteral("/tmp/j 2/morvane_4142"));
}

TEST(EngineText, CropFrameCount)
{
    const std::pair<const char *, qint64> cases[] = {{"25", 250}, {"29.97", 300}, {"23.976", 240}, {"59.94", 599}, {"", 0}};
    for (const auto &[fps, frames] : cases)
        EXPECT_EQ(cropFrameCount(QString::fromLatin1(fps)), frames) << fps;
}

TEST(EngineText, DvdAuthoringTexts)
{
    const QString five = dvdChapterOption(QStringLiteral("1"));
    EXPECT_TRUE(five.startsWith(QStringLiteral(" -c 0,0:05:00,0:10:00,")));
    EXPECT_EQ(five.mid(4).split(u',').size(), 217);
    EXPECT_TRUE(five.endsWith(QStringLiteral(",18:00:00")));
    const QString ten = dvdChapterOption(QStringLiteral("2"));
    EXPECT_EQ(ten.mid(4).split(u',').size(), 109);
    EXPECT_TRUE(ten.contains(QStringLiteral(",1:00:00,")));
    EXPECT_EQ(dvdChapterOption(QStringLiteral("0")), QString());

    EXPECT_EQ(dvdAspectOption("16:9", "pal", ""), QStringLiteral("-v pal+16:9+nopanscan"));
    EXPECT_EQ(dvdAspectOption("4:3", "ntsc", ""), QStringLiteral("-v ntsc+4:3"));
    EXPECT_EQ(dvdAspectOption("Full Resolution", "pal", "1280:720"), QStringLiteral("-v pal+720xfull"));
    EXPECT_EQ(dvdAspectOption("2.35:1", "pal", ""), QStringLiteral("-v pal+16:9"));
    EXPECT_EQ(dvdAspectOption("other", "pal", "kept"), QStringLiteral("kept"));

    EXPECT_EQ(ChangetoISO(QStringLiteral("movie.dvd.mpg")), QStringLiteral("movie.dvd.iso"));
    EXPECT_EQ(ChangetoISO(QStringLiteral("movie")), QString());
}

TEST(EngineText, ClockTexts)
{
    EXPECT_EQ(elapsedText(3599), QStringLiteral("59:59"));
    EXPECT_EQ(elapsedText(3600), QStringLiteral("01:00:00"));
    EXPECT_EQ(elapsedText(360000), QStringLiteral("100:00:00"));
    const QString play = QStringLiteral("00:01:40.00"); // 100 s
    // Time still to go, never a negative time.
    EXPECT_EQ(remainingText(50, play, 60), QStringLiteral("01:00"));
    EXPECT_EQ(remainingText(25, play, 1800), QStringLiteral("01:30:00"));
    EXPECT_EQ(remainingText(100, play, 10), QStringLiteral("00:00"));
    EXPECT_EQ(remainingText(99, play, 97), QStringLiteral("00:00")); // 0.98 s cut to 0
    EXPECT_EQ(remainingText(0, play, 10), QString());
    EXPECT_EQ(remainingText(50, QStringLiteral("00:00:00.00"), 10), QString());
}

// What counts as a reason: ffmpeg's error lines, never the command, the build
// banner or a file name that holds an error word.
TEST(EngineText, ErrorLinesComeFirstAndNamesDoNotCount)
{
    const QString banner = QStringLiteral(
        "/usr/bin/ffmpeg -i Error\\ clip.mkv -c:v mpeg4 failed.mp4\n"
        "ffmpeg version 5.1.6-0+deb12u1 Copyright (c) 2000-2024 the FFmpeg developers\n"
        "  built with gcc 12 (Debian 12.2.0-14)\n"
        "  configuration: --prefix=/usr --enable-gpl --disable-error-checks\n"
        "  libavutil      57. 28.100 / 57. 28.100\n"
        "Input #0, matroska,webm, from 'Error clip.mkv':\n"
        "  Duration: 00:00:01.00, start: 0.000000, bitrate: 1 kb/s\n"
        "  Stream #0:0: Video: h264 (High), yuv420p, 320x240, 25 fps\n");
    const struct {
        QString output;
        QString first;  // empty: the output comes back as it is
    } cases[] = {
        {banner + "[vost#0:0 @ 0x5581] Unknown encoder 'nosuchcodec'\nError selecting an encoder\n",
         "[vost#0:0 @ 0x5581] Unknown encoder 'nosuchcodec'\nError selecting an encoder\n\n"},
        {banner + "Output #0, mp4, to 'failed.mp4':\nframe=   25 fps=0.0 q=-1.0 size=  1kB time=00:00:01.00\n", {}},
        {banner + "Conversion failed!\nConversion failed!\n", "Conversion failed!\n\n"},
    };
    for (const auto &c : cases) {
        const QString shown = errorLinesFirst(c.output);
        if (c.first.isEmpty())
            EXPECT_EQ(shown, c.output);
        else
            EXPECT_EQ(shown, c.first + c.output);
    }
}
