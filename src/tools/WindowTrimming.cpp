#include "tools/WindowTrimming.h"

#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "services/Conversions.h"
#include "tools/TimeCore.h"
#include "tools/TimeSlide.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

namespace {
QPointer<WindowTrimming> s_instance;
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
    m_runs = new ThumbnailRuns(2, QStringLiteral("thumbnail"), QStringLiteral("jpg"), 280, this);
    connect(m_runs, &ThumbnailRuns::shown, this, [this](int side, int, const QImage &picture) {
        ThumbnailCanvas *canvas = side == 0 ? PreviewBeeld : PreviewBeeld1;
        canvas->picture = picture;
        canvas->update();
        emit thumbnailShown(side);
    });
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
    m_runs->request(side, {ffmpeg->nativePath(),
                           {side == 0 ? startSeek(item->EncodeTrimmingStart, item->EncodeTrimmingStartFrame)
                                      : endSeek(item->EncodeTrimmingStart, item->EncodeTrimmingLength,
                                                item->EncodeTrimmingStopFrame)},
                           item->sourcePath ? item->sourcePath->nativePath() : QString()});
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

int WindowTrimming::runningThumbnails() const { return m_runs->running(); }
