#pragma once
#include "TestItems.h"
#include "app/AppHooks.h"
#include "app/NSToolbarMain.h"
#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Closes every message box that opens while it lives and keeps their texts.
class MessageCatcher
{
public:
    MessageCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// Fresh global state, an empty batch list and empty hooks for every test.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test process keeps its data folder to itself: ctest runs them in parallel.
        static QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        AppHooks::reset();
        clearWindowEntries();
        EncodeFunctions::startEncoding = {};
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::CopyPasteBuffer = -1;
        Properties::FFmpegPath = FileRef();
        Properties::isPaused = false;
        Properties::isMakeISOorMerging = false;
        Properties::dontChange = false;
        Properties::globalFolderItem.clear();
        window()->ClickedRow = -1;
        window()->BatchListBox->clear();
        toolbar()->setAuthoringItemsEnabled(true);
        toolbar()->BtEditor->setSegmentPicture(1, QStringLiteral("Pausedark.pdf"), {18, 16});
    }
    void TearDown() override
    {
        AppHooks::reset();
        clearWindowEntries();
        EncodeFunctions::startEncoding = {};
        Properties::batchList.clear();
        Properties::FFmpegPath = FileRef();
    }

    // The main window's entries that the shell calls too.
    static void clearWindowEntries()
    {
        Neighbours::AddFiles = {};
        Neighbours::showNoFFmpegWindow = {};
        Neighbours::setWindow = {};
    }

    static MainWindow *window() { return MainWindow::instance(); }
    static NSToolbarMain *toolbar() { return MainToolbar(); }

    static void setFFmpeg() { Properties::FFmpegPath = makeFileRef(QStringLiteral("/usr/bin/ffmpeg")); }

    // Items with the given statuses, one batch row each; `converting` marks
    // items whose job runs.
    static void makeBatch(std::initializer_list<qint64> statuses)
    {
        for (qint64 s : statuses) {
            auto item = TestItems::inState(s, s == 2);
            item->EncodePresetName = QStringLiteral("preset %1").arg(Properties::batchList.size());
            Properties::batchList.append(item);
        }
        refillRows();
    }
    static void refillRows()
    {
        window()->BatchListBox->clear();
        for (qsizetype i = 0; i < Properties::batchList.size(); ++i)
            new QTreeWidgetItem(window()->BatchListBox);
    }
    static void selectRows(std::initializer_list<int> rows)
    {
        window()->BatchListBox->clearSelection();
        for (int r : rows)
            window()->BatchListBox->topLevelItem(r)->setSelected(true);
    }
    static QList<qint64> statuses()
    {
        QList<qint64> out;
        for (const auto &item : std::as_const(Properties::batchList))
            out.append(item->status.load());
        return out;
    }
};
