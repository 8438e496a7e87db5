#include "tools/WindowPreview.h"

#include "command/BuildInputs.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "text/Translations.h"
#include "tools/TimeCore.h"
#include "tools/TimeSelector.h"
#include "tools/TimeSlide.h"
#include "tools/TimeSlidePreview.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

namespace {
QPointer<WindowPreview> s_instance;

void tellUser(const QString &text)
{
    Hooks::call(JobStarters::hooks().showMessage, text);
}
} // namespace

WindowPreview *WindowPreview::instance()
{
    if (!s_instance)
        s_instance = new WindowPreview();
    return s_instance;
}

bool WindowPreview::exists() { return !s_instance.isNull(); }

WindowPreview::WindowPreview(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("WindowPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    setFixedSize(483, 336);
    setStyleSheet(QStringLiteral("WindowPreview { background: #2b2b2b; } QCheckBox { color: #FFFFFF; }"));
    setAttribute(Qt::WA_StyledBackground);
    const auto checkBox = [this](const char *name, const QString &text, QRect at, bool checked) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(at);
        c->setChecked(checked);
        return c;
    };
    const auto button = [this](const char *name, const QString &text, QRect at) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        return b;
    };
    CheckBoxMuteAudio = checkBox("CheckBoxMuteAudio", QStringLiteral("Mute Audio (Faster)"), {20, 297, 149, 20}, true);
    PushButton2 = button("PushButton2", Translations::Button_Stop(), {354, 281, 102, 31});
    Slide = new TimeSlidePreview(this);
    Slide->setObjectName(QStringLiteral("TimeSlidePreview"));
    Slide->move(20, 164);
    Slide->resize(436, Slide->height());
    PreviewCanvas1 = new ThumbnailCanvas(this);
    PreviewCanvas1->setObjectName(QStringLiteral("PreviewCanvas1"));
    PreviewCanvas1->setGeometry(20, 1, 200, 150);
    PreviewCanvas2 = new ThumbnailCanvas(this);
    PreviewCanvas2->setObjectName(QStringLiteral("PreviewCanvas2"));
    PreviewCanvas2->setGeometry(261, 1, 200, 150);
    PushButton1 = button("PushButton1", Translations::ButtonPreview(), {354, 297, 102, 20});
    CheckBoxRealTime = checkBox("CheckBoxRealTime", QStringLiteral("Scrub Mode"), {181, 297, 161, 20}, false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(356, 277, 95, 20);
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    connect(PushButton1, &QPushButton::clicked, this, &WindowPreview::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &WindowPreview::PushButton2_Action);
    connect(CheckBoxMuteAudio, &QCheckBox::toggled, this,
            [](bool on) { EncodeFunctions::previewParameters.muteAudio = on; });
    EncodeFunctions::previewParameters.muteAudio = CheckBoxMuteAudio->isChecked();
    m_runs = new ThumbnailRuns(1, QStringLiteral("thumbnail"), QStringLiteral("png"), 200, this);
    connect(m_runs, &ThumbnailRuns::shown, this, [this](int, int shot, const QImage &picture) {
        ThumbnailCanvas *canvas = shot == 0 ? PreviewCanvas1 : PreviewCanvas2;
        canvas->picture = picture;
        canvas->update();
        emit thumbnailShown(shot);
    });
    connect(Slide, &TimeSlidePreview::released, this, [this] { m_dragEnded = true; });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
    setIdle();
}

void WindowPreview::setIdle()
{
    PushButton1->show();
    PushButton2->hide();
    ProgressBar1->setEnabled(false);
    ProgressBar1->hide();
}

void WindowPreview::open(qint64 item, const QString &playTime)
{
    show();
    raise();
    activateWindow();
    previewBatchnumber = item;
    Slide->Initialise(playTime);
}

QStringList WindowPreview::thumbnailSeeks(qint64 startSeconds, const QString &lengthText)
{
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString start = two(startSeconds / 3600) + u':' + two(startSeconds % 3600 / 60) + u':' + two(startSeconds % 60);
    return {start, QString::number(startSeconds + leadingWhole(lengthText))};
}

void WindowPreview::PreviewUpdate()
{
    const batchObject *item = selectedItem();
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    if (!item || !item->sourcePath || !ffmpeg)
        return;
    // The frame where a drag ends is wanted at once, not after a stale one.
    m_runs->request(0,
                    {ffmpeg->nativePath(),
                     thumbnailSeeks(Slide->TextFieldStartTime->curDate().seconds, Slide->TextFieldLength->text()),
                     item->sourcePath->nativePath()},
                    std::exchange(m_dragEnded, false));
}

void WindowPreview::PushButton1_Action()
{
    const qint64 index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size()) {
        tellUser(QStringLiteral("No batch file selected to preview\n\nPlease select a batchfile."));
        return;
    }
    if (Properties::batchList.at(index)->IsConverting) {
        tellUser(QStringLiteral("This batch item is being converted; its preview can start when it is done."));
        return;
    }
    ProgressBar1->setEnabled(true);
    ProgressBar1->show();
    previewBatchnumber = index;
    if (!EncodeFunctions::startEncodingPreview(index)) {
        setIdle();
        return;
    }
    PushButton1->hide();
    PushButton2->show();
}

bool WindowPreview::stopRunningPreview()
{
    if (previewBatchnumber < 0 || previewBatchnumber >= Properties::batchList.size())
        return false;
    const std::shared_ptr<MainEngine> engine = Properties::batchList.at(previewBatchnumber)->Engine;
    // Only our own preview job is stopped, never a conversion of the item.
    if (!engine || !engine->preview || engine->outcome() != MainEngine::Outcome::Running)
        return false;
    engine->stopPreview();
    return true;
}

void WindowPreview::PushButton2_Action()
{
    stopRunningPreview();
    setIdle();
}

void WindowPreview::closeEvent(QCloseEvent *event)
{
    if (m_quitting)
        return event->accept();
    event->ignore();
    hide();
    stopRunningPreview();
    setIdle();
}

void WindowPreview::previewPlaying()
{
    ProgressBar1->setEnabled(false);
    ProgressBar1->hide();
}

void WindowPreview::previewEnded(const QString &message)
{
    setIdle();
    if (!message.isEmpty())
        tellUser(message);
}
