#include "TestItems.h"
#include "model/batchObject.h"
#include "tools/TerminalWindow.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(TerminalWindow, FollowLineAndSwitch)
{
    for (auto [end, line] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}, {10, 9}})
        EXPECT_EQ(TerminalWindow::followLine(end), line) << end;
    TerminalWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.CanvasSwitch, Qt::LeftButton);
    EXPECT_TRUE(w.TerminalFollowSwitch);
    QTest::mouseClick(w.CanvasSwitch, Qt::LeftButton);
    EXPECT_FALSE(w.TerminalFollowSwitch);
    w.close();
    EXPECT_FALSE(w.isVisible());  // closing only hides
}

TEST(TerminalWindow, SavesTheTextUnchanged)
{
    QTemporaryDir dir;
    TerminalWindow w;
    const QString text = QStringLiteral("frame=  25 fps=0.0\nkänguru ✓");
    w.setText(text);
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    ASSERT_TRUE(w.saveTo(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text.toUtf8());
    w.setText(QString());
    ASSERT_TRUE(w.saveTo(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(w.saveTo(dir.filePath(QStringLiteral("missing/folder/log.txt"))));
}

TEST(TerminalWindow, LongLogPrintsToSeveralPages)
{
    QTemporaryDir dir;
    TerminalWindow w;
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("line %1 of the console output").arg(i);
    w.setText(lines.join(u'\n'));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    printer.setOutputFileName(pdf);
    w.PrintText(printer);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

TEST(TerminalWindow, ClearDuringAppendsLosesNothingAfterIt)
{
    auto item = TestItems::item();
    TerminalWindow w;
    w.setItem(item);
    std::atomic<int> written{0};
    std::atomic<bool> cleared{false};
    // The writer keeps appending until the clear has happened, then a while more.
    std::thread writer([&] {
        int i = 0;
        for (; i < 5000 || !cleared; ++i) {
            item->EncodeTerminalOutput.append(QString::number(i) + u'\n');
            written = i + 1;
        }
        for (int more = 0; more < 1000; ++more, ++i)
            item->EncodeTerminalOutput.append(QString::number(i) + u'\n');
        written = i;
    });
    while (written < 5000)
        std::this_thread::yield();
    w.Clear();
    cleared = true;
    writer.join();
    const QStringList kept = item->EncodeTerminalOutput.get().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.last(), QString::number(written - 1));
    // What is left is one unbroken run up to the end: no append went missing.
    EXPECT_EQ(kept.last().toInt() - kept.first().toInt() + 1, kept.size());
    EXPECT_LT(kept.size(), written - 4999);
    EXPECT_TRUE(w.TerminalScreen->toPlainText().isEmpty());
}
