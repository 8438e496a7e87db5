#include "authoring/MTIJob.h"

#include "command/BuildInputs.h"
#include "engine/EngineText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Hooks.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace MTIEncodeFunctions {

MTIHooks &hooks()
{
    static MTIHooks h;
    return h;
}

Hooks::Table hookTable()
{
    MTIHooks &h = hooks();
    return Hooks::structTable<MTIHooks>(QStringLiteral("MTIHooks"),
                                        std::array{MORVANE_HOOK(h.running), MORVANE_HOOK(h.progress),
                                                   MORVANE_HOOK(h.ended), MORVANE_HOOK(h.failed),
                                                   MORVANE_HOOK(h.redrawBatchList), MORVANE_HOOK(h.showMessage)});
}

namespace {

// A positive number typed in a field; whole when asked.
bool readPositive(const QString &text, bool whole, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !(v > 0) || (whole && v != std::floor(v)))
        return false;
    *value = v;
    return true;
}

QString fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return QString();
}

} // namespace

QString imageOptions(const MTIChoices &c, QString *error)
{
    QString s;
    if (c.imageResolution != 0) {
        double w = 0, h = 0;
        if (!readPositive(c.imagesWidth, true, &w) || !readPositive(c.imagesHeight, true, &h))
            return fail(error, QStringLiteral("The image width and height must be whole numbers above 0."));
        s += QStringLiteral(" -s ") + QString::number(qint64(w)) + u'x' + QString::number(qint64(h));
    }
    s += QStringLiteral(" -vsync 1");
    if (c.imageFrames == 1 || c.imageFrames == 2) {
        double x = 0;
        // ffmpeg takes no part of an image as a count.
        if (!readPositive(c.imagesFramesSecs, c.imageFrames == 1, &x))
            return fail(error, c.imageFrames == 1 ? QStringLiteral("The number of frames must be a whole number above 0.")
                                                  : QStringLiteral("The number of seconds must be above 0."));
        s += QStringLiteral(" -r ") + QString::number(1.0 / x, 'g', 15);
        if (c.imageFrames == 1)
            s += QStringLiteral(" -vframes ") + QString::number(qint64(x));
        s += u' ';
    }
    if (c.imageFormat.compare(QStringLiteral("TIFF"), Qt::CaseInsensitive) == 0)
        s += QStringLiteral(" -pix_fmt rgb24 ");
    s += QStringLiteral(" -f image2 -y ");
    return s;
}

FileRef imageOutputFile(const FileRef &folder, const QString &source, const QString &extension,
                        const QString &imageExtension)
{
    if (!folder)
        return nullptr;
    const QString base = nameWithoutExtension(source);
    const auto taken = [&](const QString &stem) {
        // -y would overwrite the images of an earlier extraction of that name.
        return folder->child(stem + extension)->exists()
               || folder->child(stem + QStringLiteral("-00001") + imageExtension)->exists();
    };
    if (!taken(base))
        return folder->child(base + extension);
    for (int n = 0; n <= 100; ++n) {
        const QString stem = base + u'_' + QString::number(n);
        if (!taken(stem))
            return folder->child(stem + extension);
    }
    return nullptr;
}

bool MTIstartEncoding(qint64 index)
{
    const auto tell = [](const QString &text) {
        Hooks::call(hooks().showMessage, text);
        return false;
    };
    if (index < 0 || index >= Properties::batchList.size())
        return tell(QStringLiteral("Please select the batch item to extract images from."));
    const std::shared_ptr<batchObject> item = Properties::batchList.at(index);
    if (item->IsConverting || item->status.load() != 0)
        return tell(QStringLiteral("This batch item is being converted; its images can be extracted when it is done."));
    if (!Properties::FFmpegPath.get() || !item->sourcePath)
        return tell(QStringLiteral("There is no ffmpeg program or no source to extract images from."));
    auto engine = std::make_shared<MTIMainEngine>();
    engine->batchNumber = index;
    if (!engine->Initialize(choices))
        return false;
    item->MTIEngine = engine;
    return true;
}

} // namespace MTIEncodeFunctions

// ---------------------------------------------------------------- worker

MTZORerarEngine::MTZORerarEngine(JobInputs inputs, QString commandlijn, QString imageExtention)
    : FFmpegEngine(std::move(inputs)), m_commandlijn(std::move(commandlijn)),
      m_imageExtention(std::move(imageExtention))
{
}

qint64 MTZORerarEngine::progressMaximum(const QString &playTime, const QString &trimStart, const QString &trimLength)
{
    const qint64 s = EngineText::TimeToSeconds(trimStart);
    const qint64 l = EngineText::TimeToSeconds(trimLength);
    if (l != 0)
        return l;
    return EngineText::TimeToSeconds(playTime) - s;
}

QString MTZORerarEngine::command() const
{
    const batchObject &item = *m_in.item;
    // The real extension goes, whatever its length; "%" would be read as a pattern.
    const QFileInfo out(item.outputFile->nativePath());
    QString base = out.path() + u'/' + out.completeBaseName();
    if (out.suffix().isEmpty())
        base = out.filePath();
    base.replace(u'%', QStringLiteral("%%"));
    return ffmpegShellPath() + QStringLiteral(" -i ") + shellPath(m_in.sourcePath->nativePath()) + m_commandlijn
           + shellPath(base + QStringLiteral("-%05d") + m_imageExtention.toLower());
}

void MTZORerarEngine::run()
{
    batchObject &item = *m_in.item;
    const qint64 max = progressMaximum(m_in.PlayTime, m_in.EncodeTrimmingStart, m_in.EncodeTrimmingLength);
    Properties::MTIprogressmax = max;
    const QString line = command();
    item.encode_FFmpegCommandLine.set(line);
    item.status = 2;
    item.Encoding_Progress = 0;
    qint64 last = 0;
    ConsoleRun r;
    r.command = line;
    r.logged = true;
    r.readLine = [&](const QString &text) {
        const qsizetype p = text.indexOf(QStringLiteral("time="));
        if (p < 0)
            return;
        const qsizetype b = text.indexOf(u' ', p);
        const qint64 t = qint64(std::trunc(EngineText::TimeToMinutes(text.mid(p + 5, b < 0 ? -1 : b - p - 5))));
        if (t >= last && last < max) {
            last = t;
            item.Encoding_Progress = double(t);
        }
    };
    Shell shell;
    const RunResult result = runConsole(shell, r);
    if (result.cancelled)
        cancelled = true;
    else if (!result.started || result.exitError)
        hasError = true;
    else
        isReady = true;
}

// ---------------------------------------------------------------- controller

MTIMainEngine::~MTIMainEngine() = default;

bool MTIMainEngine::Initialize(const MTIChoices &c)
{
    using namespace MTIEncodeFunctions;
    const std::shared_ptr<batchObject> item = Properties::batchList.at(batchNumber);
    QString error;
    const QString options = imageOptions(c, &error);
    if (options.isEmpty()) {
        Hooks::call(hooks().showMessage, error);
        return false;
    }
    const QString imageExtension = u'.' + c.imageFormat.toLower();
    const FileRef folder = EncodeFunctions::PrefOutputFolderSameAsSource ? item->sourcePath->parent()
                                                                         : item->destinationPath;
    const FileRef out = imageOutputFile(folder, item->sourcePath->name(), item->EncodeFileExtension, imageExtension);
    if (!out) {
        Hooks::call(hooks().showMessage,
                    QStringLiteral("Every name for these images is taken in the output folder; "
                                   "please move or remove earlier images first."));
        return false;
    }
    item->outputFile = out;
    JobInputs in;
    in.item = item;
    in.sourcePath = item->sourcePath;
    in.ffmpegPath = Properties::FFmpegPath.get()->nativePath();
    in.PlayTime = item->PlayTime;
    in.EncodeTrimmingStart = item->EncodeTrimmingStart;
    in.EncodeTrimmingLength = item->EncodeTrimmingLength;
    mTimer = new QTimer(this);
    mTimer->setInterval(500);
    connect(mTimer, &QTimer::timeout, this, &MTIMainEngine::TimerAction);
    mTimer->start();
    ffmpeg = std::make_unique<MTZORerarEngine>(std::move(in), options, u'.' + c.imageFormat);
    ffmpeg->start(QThread::LowPriority);
    item->IsConverting = true;
    Hooks::call(hooks().running);
    return true;
}

void MTIMainEngine::TimerAction()
{
    using namespace MTIEncodeFunctions;
    if (Properties::isAnimating || !ffmpeg || batchNumber >= Properties::batchList.size())
        return;
    const std::shared_ptr<batchObject> item = Properties::batchList.at(batchNumber);
    Hooks::call(hooks().progress, Properties::MTIprogressmax.load(), qint64(std::trunc(item->Encoding_Progress.load())));
    if (!ffmpeg->isFinished())
        return;
    mTimer->stop();
    mTimer->deleteLater();
    mTimer = nullptr;
    const bool cancelled = ffmpeg->cancelled.load();
    const bool failed = ffmpeg->hasError.load();
    ffmpeg.reset();
    item->status = 0;
    item->IsConverting = false;
    Hooks::call(hooks().redrawBatchList);
    Hooks::call(hooks().ended, cancelled);
    if (failed)
        Hooks::call(hooks().failed, item->EncodeTerminalOutput.get());
    emit jobCompleted();
}
