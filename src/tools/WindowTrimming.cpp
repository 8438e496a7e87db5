#include "tools/WindowTrimming.h"

#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "services/Conversions.h"
#include "tools/TimeCore.h"
#include "tools/TimeSlide.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTimer>

namespace {
QPointer<WindowTrimming> s_instance;
}

void ThumbnailCanvas::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter g(this);
    g.drawImage(0, int((height() - picture.height()) * 0.5), picture);
}

WindowTrimming *WindowTrimming::instance()
{
    if (!s_instance)
        s_instance = new WindowTrimming();
    return s_instance;
}

bool WindowTrimming::exists() { return !s_instance.isNull(); }

WindowTrimming::WindowTrimming(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Video Trimming"));
    setFixedSize(636, 398);
    setStyleSheet(QStringLiteral("WindowTrimming { background: #2b2b2b; } QLabel, QCheckBox { color: #FFFFFF; }"));
    setAttribute(Qt::WA_StyledBackground);
    const auto label = [this](const QString &text, int x, int w) {
        auto *l = new QLabel(text, this);
        l->setGeometry(x, 0, w, 19);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    Label1 = label(QStringLiteral("Start Frame"), 20, 280);
    Label3 = label(QStringLiteral("End Frame"), 338, 273);
    PreviewBeeld = new ThumbnailCanvas(this);
    PreviewBeeld->setGeometry(20, 23, 280, 210);
    PreviewBeeld1 = new ThumbnailCanvas(this);
    PreviewBeeld1->setGeometry(336, 23, 280, 210);
    TimeSlide1 = new TimeSlide(this);
    TimeSlide1->setGeometry(20, 246, 596, 132);
    connect(TimeSlide1, &TimeSlide::previewWanted, this, &WindowTrimming::previewTrim);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
}

void WindowTrimming::closeEvent(QCloseEvent *event)
{
    if (m_quitting)
        return event->accept();
    event->ignore();
    hide();
}

void WindowTrimming::previewTrim()
{
    const batchObject *item = selectedItem();
    if (!item)
        return;
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    if (!ffmpeg) {
        Hooks::call(Neighbours::showNoFFmpegWindow);
        return;
    }
    const int side = TimeSlide1->slide.LeftOrRight == 0 ? 0 : 1;
    Request request{ffmpeg->nativePath(),
                    side == 0 ? startSeek(item->EncodeTrimmingStart, item->EncodeTrimmingStartFrame)
                              : endSeek(item->EncodeTrimmingStart, item->EncodeTrimmingLength,
                                        item->EncodeTrimmingStopFrame),
                    item->sourcePath ? item->sourcePath->nativePath() : QString()};
    if (m_sides[side].process)
        m_sides[side].pending = request;  // only the latest one matters
    else
        start(side, request);
}

void WindowTrimming::initialise(const QString &playTime) { TimeSlide1->Initialise(playTime); }

void WindowTrimming::showRange(const QString &start, const QString &stop)
{
    const batchObject *item = selectedItem();
    if (!item)
        return;
    TimeSlide1->showRange(TimeValue{Functions::TimeToSecondsZONDERFRAME(start)},
                          TimeValue{Functions::TimeToSecondsZONDERFRAME(stop)}, item->EncodeTrimmingStartFrame,
                          item->EncodeTrimmingStopFrame);
    show();
    raise();
    activateWindow();
}

int WindowTrimming::runningThumbnails() const
{
    return int(bool(m_sides[0].process)) + int(bool(m_sides[1].process));
}

void WindowTrimming::start(int side, const Request &request)
{
    static int serial = 0;
    const QString folder = SpecialFolders::privateTemporary();
    if (folder.isEmpty())
        return finish(side, false);
    Side &s = m_sides[side];
    // No "%" in the name: ffmpeg's image writer would read it as a pattern.
    s.file = folder + (side == 0 ? QStringLiteral("/thumbnailL-") : QStringLiteral("/thumbnailR-"))
             + QString::number(++serial) + QStringLiteral(".jpg");
    QFile::remove(s.file);
    auto *process = new QProcess(this);
    s.process = process;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto *timer = new QTimer(process);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, process, &QProcess::kill);
    connect(process, &QProcess::finished, this, [this, side, process](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        finish(side, status == QProcess::NormalExit && code == 0);
    });
    connect(process, &QProcess::errorOccurred, this, [this, side, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            finish(side, false);
        }
    });
    process->start(request.program, thumbnailArguments(request.seek, request.source, s.file));
    timer->start(kThumbnailTimeoutMs);
}

void WindowTrimming::finish(int side, bool ok)
{
    Side &s = m_sides[side];
    s.process = nullptr;
    // A failed run or a missing file leaves the canvas empty, never an old picture.
    QImage picture;
    if (ok && QFile::exists(s.file))
        picture.load(s.file);
    if (!s.file.isEmpty())
        QFile::remove(s.file);
    ThumbnailCanvas *canvas = side == 0 ? PreviewBeeld : PreviewBeeld1;
    canvas->picture = picture;
    canvas->update();
    emit thumbnailShown(side);
    if (s.pending) {
        const Request next = *s.pending;
        s.pending.reset();
        start(side, next);
    }
}
