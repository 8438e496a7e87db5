#include "test_appshell_fixture.h"

#include "app/MainMenuBar.h"
#include "app/Morvane.h"
#include "app/OWRecentItems.h"
#include "platform/ChildProcesses.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
class AppShellTest : public ShellTest
{};

// True when the image has more than one colour inside `area`.
bool hasDetail(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return false;
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}
} // namespace

TEST(ChildProcessRegistry, SignalsOnlyRegisteredChildrenOfOurs)
{
    Shell child;
    ASSERT_TRUE(child.Start(QStringLiteral("sleep"), {"30"}));
    ChildProcesses::add(child.Pid());
    ChildProcesses::add(child.Pid());  // once only
    ChildProcesses::add(1);            // not ours: never signalled
    ChildProcesses::add(-5);           // ignored
    EXPECT_EQ(ChildProcesses::all(), (QList<qint64>{child.Pid(), 1}));
    EXPECT_EQ(ChildProcesses::signalAll(0), 1);
    ChildProcesses::remove(1);
    ChildProcesses::remove(child.Pid());
    EXPECT_TRUE(ChildProcesses::all().isEmpty());
    EXPECT_EQ(ChildProcesses::signalAll(0), 0);
    child.Close();
}

// The whole shell on the real main window: menu bar, Open Recent and toolbar.
// With MORVANE_SCREENSHOT_DIR set, the window with its File menu open is saved
// there as appshell.png.
TEST_F(AppShellTest, StartShowsMenusAndToolbarOnTheMainWindow)
{
    QFile::remove(RecentDocuments::storeFile());
    QTemporaryDir dir;
    for (const char *name : {"holiday.mp4", "interview.mov", "Rock & Roll.mp3"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile(path).open(QIODevice::WriteOnly);
        RecentDocuments::noteNewRecentDocument(path);
    }
    QStringList opened;
    AppHooks::armOpenDocumentTimer = [&] { opened << Properties::globalFolderItem.last()->nativePath(); };

    // Without an ffmpeg the start shows the install guide, which waits for the user.
    Neighbours::showInstallGuide = [] {};
    Morvane app;
    const QString doc = dir.filePath("holiday.mp4");
    app.start({"morvane", doc});
    MainWindow *w = MainWindow::instance();
    EXPECT_EQ(w->menuBar(), MainMenuBar::instance());
    EXPECT_EQ(opened, QStringList{doc});
    EXPECT_EQ(Properties::selectedBatch, -1);

    QMenu *fileMenu = MainMenuBar::instance()->FileMenu();
    ASSERT_EQ(fileMenu->actions().at(1), OWRecentItems::myMenu()->menuAction());
    EXPECT_EQ(OWRecentItems::entries().size(), 3);

    installApplicationShell(w);  // a second call adds nothing
    EXPECT_EQ(w->findChildren<NSToolbarMain *>().size(), 1);
    NSToolbarMain *bar = MainToolbar();
    EXPECT_EQ(bar->parentWidget(), w);
    EXPECT_TRUE(bar->isVisible());

    w->resize(950, 560);
    w->raise();
    QApplication::processEvents();
    fileMenu->popup(w->mapToGlobal(MainMenuBar::instance()->actionGeometry(fileMenu->menuAction()).bottomLeft()));
    OWRecentItems::myMenu()->popup(fileMenu->mapToGlobal(fileMenu->actionGeometry(fileMenu->actions().at(1)).topRight()));
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();

    QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const QRect toolbarArea(bar->mapTo(w, QPoint(0, 0)), bar->size());
    EXPECT_TRUE(hasDetail(shot, toolbarArea));
    const QImage plain = shot;
    {
        // The open menus drawn where they stand over the window.
        QPainter p(&shot);
        for (QMenu *m : {fileMenu, OWRecentItems::myMenu()}) {
            if (m->isVisible())
                p.drawPixmap(w->mapFromGlobal(m->pos()), m->grab());
        }
    }
    const QString out = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        EXPECT_TRUE(shot.save(out + QStringLiteral("/appshell.png")));
        EXPECT_TRUE(plain.save(out + QStringLiteral("/mainwindow.png")));
    }
    OWRecentItems::myMenu()->hide();
    fileMenu->hide();
    QFile::remove(RecentDocuments::storeFile());
}
