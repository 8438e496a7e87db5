#pragma once
#include "TestItems.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

inline void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs `probe` on the next modal dialog or pop-up that opens, from inside its loop.
inline void onNextModal(std::function<void(QWidget *)> probe)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, probe] {
        QWidget *w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w)
            return;
        poll->stop();
        poll->deleteLater();
        probe(w);
    });
    poll->start();
}

// The main window with a fresh batch of named items and no neighbours installed.
class WindowTest : public ::testing::Test
{
protected:
    MainWindow *w = nullptr;
    std::vector<qint64> started;  // items the fake job controller started

    void SetUp() override
    {
        Neighbours::reset();
        MainWindow::UpgradeNoticeAddress.clear();
        Properties::FFmpegPath = makeFileRef(QStringLiteral("/usr/bin/ffmpeg"));
        w = MainWindow::instance();
        if (!w->isVisible())
            w->show();
        resetState();
        // A job controller that marks the item running, as the real one does.
        Neighbours::startJob = [this](qint64 index) {
            started.push_back(index);
            Properties::batchList[index]->IsConverting = true;
            Properties::batchList[index]->status = 2;
        };
    }

    void TearDown() override
    {
        for (QTimer *t : {w->BatchHandlerTimer, w->ProgressUpdateTimer, w->StartEncodingTimer,
                          w->StartProcesDroppedFiles, w->OpenDocumentTimer, w->QuitFFmpeg, w->TimerFader,
                          w->TimerPagePanelListboxMergingISOFader, w->TimerBugBypass})
            t->stop();
        for (auto &item : Properties::batchList)
            item->IsConverting = false;
        Properties::batchList.clear();
        w->populateBatchListbox();
        Neighbours::reset();
    }

    void resetState()
    {
        Properties::batchList.clear();
        Properties::BatchThreadCounter = 0;
        Properties::selectedBatch = -1;
        Properties::CopyPasteBuffer = -1;
        Properties::isAnimating = Properties::isAnimating1 = false;
        Properties::isMakeISOorMerging = false;
        Properties::mouserow = -1;
        Properties::StartButtonHighlighted = Properties::PresetButtonHighlighted = false;
        Properties::ProgressSheetHighlighted = Properties::ShowEncodedFileHighlighted = false;
        w->ClickedRow = 0;
        w->keyUporDownPressed = false;
        w->SourceDragRow = 0;
        w->InfoButtonPosX = 589;
        w->PagePanel1->setValue(0);
        w->PagePanel2->setValue(0);
        w->PagePanelListboxMergingISO->setValue(0);
        w->populateBatchListbox();
    }

    // Items named "A", "B", ... (their preset names), shown in the list.
    void addItems(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto item = TestItems::append(TestItems::item(QStringLiteral("/tmp/source %1.mov").arg(i)));
            item->EncodePresetName = QString(QChar('A' + i));
        }
        w->populateBatchListbox();
        spin(5);  // the list lays its rows and scroll bar out
    }

    QString order() const
    {
        QString s;
        for (const auto &item : Properties::batchList)
            s += item->EncodePresetName;
        return s;
    }

    void select(std::initializer_list<int> rows)
    {
        w->BatchListBox->clearSelection();
        for (int r : rows)
            w->BatchListBox->SetSelected(r, true);
    }
};
