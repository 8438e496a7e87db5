#include "intake/MediaInfoReader.h"

#include "app/ListBoxNSScroll.h"
#include "intake/AddFiles.h"
#include "intake/IntakeUi.h"
#include "intake/MediaProbe.h"
#include "intake/Thumbnail.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/Shell.h"
#include "platform/SpecialFolders.h"
#include "platform/Tools.h"
#include "services/ListDisplay.h"
#include "services/PanelSwitch.h"

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QScreen>

namespace {
constexpr auto CI = Qt::CaseInsensitive;

bool is(const QString &a, const char *b) { return a.compare(QLatin1String(b), CI) == 0; }

QImage mediaInfoThumbnail(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > 150 || size.height() > 150))
        reader.setScaledSize(size.scaled(150, 150, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? Functions::noImagePicture() : image;
}
} // namespace

namespace MediaInfoReader {

QStringList arguments(const QString &sourcePath, const QString &logPath, bool full)
{
    QStringList args;
    if (full)
        args << QStringLiteral("-f");
    args << QStringLiteral("--LogFile=") + logPath << MediaProbe::fileArgument(sourcePath);
    return args;
}

MediaInfoValues parseReport(const QString &report)
{
    enum class Section { General, Video, Audio };
    Section section = Section::General;
    MediaInfoValues v;
    for (const QString &raw : SplitLines(report)) {
        const qsizetype sep = raw.indexOf(QStringLiteral(" :"));
        QString name = sep < 0 ? QString() : raw.left(sep).trimmed();
        QString value = (sep < 0 ? raw : raw.mid(sep + 1)).trimmed();
        value = Replace(value, QStringLiteral(":"), {}).trimmed();
        if (name.isEmpty()) {
            name = value;
            value.clear();
        }
        if (is(name, "Video")) {
            section = Section::Video;
            continue;
        }
        if (is(name, "Audio") || is(name, "Audio #1")) {
            section = Section::Audio;
            continue;
        }
        if (value.isEmpty())
            continue;
        switch (section) {
        case Section::General:
            if (is(name, "File size"))
                v.fileSize = value;
            else if (is(name, "Duration"))
                v.duration = value;
            break;
        case Section::Video:
            if (is(name, "Format"))
                v.videoFormat = is(value, "AVC") ? QStringLiteral("H264") : value;
            else if (is(name, "Bit rate"))
                v.videoBitRate = value;
            else if (is(name, "Width"))
                v.width = Replace(value, QStringLiteral("pixels"), {}).remove(QLatin1Char(' '));
            else if (is(name, "Height"))
                v.height = Replace(value, QStringLiteral("pixels"), {}).remove(QLatin1Char(' '));
            else if (is(name, "Display aspect ratio"))
                v.displayAspect = QStringLiteral("DAR") + value;
            else if (is(name, "Frame rate"))
                v.frameRate = value;
            else if (is(name, "Color space"))
                v.colorSpace = value;
            else if (is(name, "Chroma subsampling")) {
                v.chroma = QString(value).remove(QLatin1Char(':'));
                section = Section::General;
            }
            break;
        case Section::Audio:
            if (is(name, "Format"))
                v.audioFormat = value;
            else if (is(name, "Bit rate"))
                v.audioBitRate = value;
            else if (is(name, "Channel(s)"))
                v.channels = QString(value).remove(QLatin1Char(' '));
            else if (is(name, "Sampling rate"))
                v.sampleRate = QString(value).remove(QLatin1Char(' '));
            break;
        }
    }
    return v;
}

QString durationAsClock(const QString &text)
{
    static const QRegularExpression part(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)\\s*(h|min|ms|s)\\b"));
    double seconds = 0;
    bool any = false;
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const double n = m.captured(1).toDouble();
        const QString unit = m.captured(2);
        any = true;
        if (unit == QLatin1String("h"))
            seconds += n * 3600;
        else if (unit == QLatin1String("min"))
            seconds += n * 60;
        else if (unit == QLatin1String("s"))
            seconds += n;
        else
            seconds += n / 1000;
    }
    if (!any)
        return {};
    const qint64 hundredths = qint64(seconds * 100 + 0.5);
    const qint64 whole = hundredths / 100;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace MediaInfoReader

namespace Functions {

bool ReadMediaFile1(const QString &path, bool full)
{
    const QString folder = SpecialFolders::privateTemporary();
    const QString tool = findTool(QStringLiteral("mediainfo"));
    if (folder.isEmpty() || tool.isEmpty())
        return true;
    const QString log = QDir(folder).filePath(QStringLiteral("morvanelog.txt"));
    QFile::remove(log);
    Shell shell;
    if (shell.Start(tool, MediaInfoReader::arguments(path, log, full)))
        MediaProbe::waitWithEvents(shell, MediaInfoReader::kToolTimeoutMs);
    QFile file(log);
    if (!file.exists())
        return true;
    QString report;
    if (file.open(QIODevice::ReadOnly))
        report = QString::fromUtf8(file.readAll());
    file.close();
    const MediaInfoValues v = MediaInfoReader::parseReport(report);

    auto item = std::make_shared<batchObject>();
    item->sourcePath = makeFileRef(path);
    // Like a probed item: the output folder, and a duration in ffmpeg's clock
    // form so progress and thumbnails can read it.
    item->destinationPath = Properties::OutputPath;
    item->status = 0;
    item->screenshot = mediaInfoThumbnail(path);
    item->Filesize = v.fileSize;
    const QString clock = MediaInfoReader::durationAsClock(v.duration);
    item->PlayTime = clock.isEmpty() ? v.duration : clock;
    item->VideoCodec = v.videoFormat.toUpper();
    item->VideoBitrate = v.videoBitRate.toUpper();
    item->VideoResolution = (v.width + QLatin1Char('x') + v.height).toUpper();
    item->VideoSARDAR = (v.displayAspect.isEmpty() ? QStringLiteral("DAR") : v.displayAspect).toUpper();
    item->VideoFPS = v.frameRate.toUpper();
    item->VideoPixelFormat = (v.colorSpace + v.chroma).toUpper();
    item->AudioCodec = v.audioFormat.toUpper();
    item->AudioBitrate = v.audioBitRate.toUpper();
    item->AudioChannels = v.channels.toUpper();
    item->AudioSampleRate = v.sampleRate.toUpper();
    item->AudioChannelCount = 1;
    Intake::startNewItemSettings(*item);
    if (!v.frameRate.isEmpty())
        item->EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
    if (!v.audioFormat.isEmpty())
        item->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    item->AnimInitialise();

    Properties::batchList.append(item);
    const qint64 last = Properties::batchList.size() - 1;
    Properties::selectedBatch = last;
    Properties::dontChange = false;
    Functions::populateBatchListbox();

    IntakeUi &ui = intakeUi();
    MainWindow *window = MainWindow::exists() ? MainWindow::instance() : nullptr;
    if (window && window->BatchListBox) {
        if (QTreeWidgetItem *row = window->BatchListBox->topLevelItem(int(last))) {
            window->BatchListBox->clearSelection();
            row->setSelected(true);
        }
        window->ClickedRow = last;
        if (ui.scaleWindow()) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            const QSize content = ui.mainWindowContentSize();
            const qint64 rows = window->BatchListBox->ListCount();
            if (screen && content.height() < screen->geometry().height() - 350
                && double(rows + 1) > window->BatchListBox->height() / 150.0)
                ui.resizeMainWindowContent(content.width(), int(rows * 150 + 207));
        }
        if (window->BatchListBox->ListCount() > 0 && ui.mainPage() != 0)
            Functions::FadeAndChangePanel(0);
        window->BatchListBox->doRefresh();
    }
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    QFile::remove(log);
    return true;
}

} // namespace Functions
