#include "intake/IntakeUi.h"

#include "app/AppHooks.h"
#include "app/OWRecentItems.h"
#include "intake/AddFiles.h"
#include "intake/DropRouting.h"
#include "intake/FFmpegCheck.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "platform/Executable.h"
#include "model/Properties.h"
#include "platform/SpecialFolders.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {
std::shared_ptr<IntakeUi> g_ui;

EventListBox *batchList() { return MainWindow::exists() ? MainWindow::instance()->BatchListBox : nullptr; }

QTimer *startTimer()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        timer->setInterval(250);
        QObject::connect(timer, &QTimer::timeout, [] { Intake::startProcesDroppedFiles(); });
    }
    return timer;
}
} // namespace

IntakeUi &intakeUi()
{
    if (!g_ui)
        g_ui = std::make_shared<IntakeUi>();
    return *g_ui;
}

void setIntakeUi(std::shared_ptr<IntakeUi> ui) { g_ui = std::move(ui); }

void IntakeUi::alert(const QString &text)
{
    QWidget *parent = MainWindow::exists() ? MainWindow::instance() : nullptr;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), text, QMessageBox::Ok, parent);
    box.exec();
}

IntakeUi::Button IntakeUi::ask(const Question &q)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), q.message);
    box.setInformativeText(q.explanation);
    QAbstractButton *action = nullptr, *alternate = nullptr, *cancel = nullptr;
    if (q.actionVisible)
        action = box.addButton(q.actionCaption.isEmpty() ? QStringLiteral("OK") : q.actionCaption,
                               QMessageBox::AcceptRole);
    if (q.alternateVisible)
        alternate = box.addButton(q.alternateCaption, QMessageBox::DestructiveRole);
    if (q.cancelVisible)
        cancel = box.addButton(q.cancelCaption.isEmpty() ? QStringLiteral("Cancel") : q.cancelCaption,
                               QMessageBox::RejectRole);
    QAbstractButton *preferred = q.defaultButton == Button::Alternate ? alternate
                                 : q.defaultButton == Button::Cancel  ? cancel
                                                                      : action;
    if (!preferred)
        preferred = action;
    if (preferred)
        box.setDefaultButton(static_cast<QPushButton *>(preferred));
    box.exec();
    QAbstractButton *pressed = box.clickedButton();
    if (pressed && pressed == action)
        return Button::Action;
    if (pressed && pressed == alternate)
        return Button::Alternate;
    if (pressed && pressed == cancel)
        return Button::Cancel;
    return Button::None;
}

void IntakeUi::processEvents(int ms)
{
    // Returns once nothing is pending: waiting out the whole time would cost
    // a run of 1,000 files seconds of idle main thread.
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

void IntakeUi::showStatus(const QString &text)
{
    if (!MainWindow::exists())
        return;
    MainWindow *w = MainWindow::instance();
    if (w->filecountLabel) {
        w->filecountLabel->setText(text);
        w->filecountLabel->repaint();
    }
}

void IntakeUi::armStartProcesDroppedFiles() { startTimer()->start(); }

void IntakeUi::showNewRows()
{
    EventListBox *list = batchList();
    if (!list)
        return;
    for (qsizetype n = list->ListCount(); n < Properties::batchList.size(); ++n)
        new QTreeWidgetItem(list);
}

QSize IntakeUi::mainWindowContentSize() const
{
    if (!MainWindow::exists())
        return {};
    return MainWindow::instance()->size();
}

void IntakeUi::resizeMainWindowContent(int width, int height)
{
    if (!MainWindow::exists())
        return;
    MainWindow *w = MainWindow::instance();
    if (QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
        const int frame = w->frameGeometry().height() - w->geometry().height();
        height = qMin(height, screen->availableGeometry().height() - qMax(0, frame));
    }
    w->resize(width, height);
}

int IntakeUi::mainPage() const
{
    if (!MainWindow::exists() || !MainWindow::instance()->PagePanel1)
        return -1;
    return MainWindow::instance()->PagePanel1->currentIndex();
}

void IntakeUi::setMainPage(int page)
{
    if (MainWindow::exists() && MainWindow::instance()->PagePanel1)
        MainWindow::instance()->PagePanel1->setCurrentIndex(page);
}

void IntakeUi::selectBatchRow(qint64 row)
{
    EventListBox *list = batchList();
    if (!list)
        return;
    if (QTreeWidgetItem *item = list->topLevelItem(int(row))) {
        list->clearSelection();
        item->setSelected(true);
        list->setCurrentItem(item);
    }
    MainWindow::instance()->ClickedRow = row;
}

int IntakeUi::batchListHeight() const
{
    const EventListBox *list = batchList();
    return list ? list->height() : -1;
}

void IntakeUi::refreshBatchList()
{
    if (EventListBox *list = batchList())
        list->doRefresh();
}

void IntakeUi::repaintBatchList()
{
    if (EventListBox *list = batchList())
        list->viewport()->update();
}

void IntakeUi::setCodecWindows(const QString &container, bool hasVideo)
{
    if (hasVideo)
        Hooks::call(Neighbours::setWindow, container, qint64(1));
    else
        Hooks::call(Neighbours::setWindowAudioOnly, container);
}

void IntakeUi::addToRecentMenu(const QString &nativePath) { OWRecentItems::addToRecentMenu(makeFileRef(nativePath)); }

void IntakeUi::showFFmpegInfo(const QString &text) { AppHooks::call(AppHooks::showFFmpegInfoSheet, text); }


QString IntakeUi::chooseFFmpegFile()
{
    QWidget *parent = MainWindow::exists() ? MainWindow::instance() : nullptr;
    // The system's ffmpeg is what most users want: start next to it.
    const QString system = Executable::systemFFmpeg();
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Choose a working FFmpeg binary file."),
                                        system.isEmpty() ? SpecialFolders::desktop() : system);
}

void IntakeUi::armOpenDocumentTimer() { AppHooks::call(AppHooks::armOpenDocumentTimer); }

void installIntakeAppHooks()
{
    Hooks::fill(AppHooks::GetFFmpegInfo, [](bool codecs) { return Functions::GetFFmpegInfo(codecs); });
}
