// Every tool window belongs to the main window: transient for it, on its
// screen and inside its free area, and, on a real X display with a window
// manager, still above the main window after the main window is clicked.
#include "TestWait.h"

#include "mainwindow/MainWindow.h"
#include "platform/DesktopWindows.h"
#include "prefs/WindowAbout.h"
#include "prefs/WindowPreferences.h"
#include "settings/WindowEditMetadata.h"
#include "settings/WindowSettings.h"
#include "tools/NoFFmpegWindow.h"
#include "tools/TerminalWindow.h"
#include "tools/WindowFFMPGLineEdit.h"
#include "tools/WindowMTI.h"
#include "tools/WindowMediaInfo.h"
#include "tools/WindowPreview.h"
#include "tools/WindowProtection.h"
#include "tools/WindowTrimming.h"
#include "update/WindowPellion.h"
#include "update/ZivozAvivDialog.h"
#include "update/ZivozAvivProgress.h"
#include "watch/WindowExtractSubtitles.h"
#include "watch/WindowWatchFolder.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

struct ToolWindow
{
    const char *name;
    std::function<QWidget *()> show;  // shows the window and gives it
};

void PrintTo(const ToolWindow &w, std::ostream *os) { *os << w.name; }

template <class W> QWidget *showInstance()
{
    W *w = W::instance();
    w->show();
    return w;
}

template <class W> QWidget *showNew()
{
    auto *w = new W;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// Every top-level window the program makes outside the main window.
const std::vector<ToolWindow> &toolWindows()
{
    static const std::vector<ToolWindow> rows = {
        {"Settings", showInstance<WindowSettings>},
        {"Trimming", showInstance<WindowTrimming>},
        {"Preview", showInstance<WindowPreview>},
        {"Terminal", showNew<TerminalWindow>},
        {"CommandLineEditor", showNew<WindowFFMPGLineEdit>},
        {"MediaInfo", showNew<WindowMediaInfo>},
        {"ExportToImages", showInstance<WindowMTI>},
        {"ChapterEditor", showInstance<WindowEditMetadata>},
        {"FFmpegInfo", [] {
             FFmpegInfoSheet::present(QStringLiteral("ffmpeg version 6"), nullptr);
             return static_cast<QWidget *>(FFmpegInfoSheet::instance());
         }},
        {"NoFFmpeg", [] {
             NoFFmpegWindow::showWindow();
             return static_cast<QWidget *>(NoFFmpegWindow::instance());
         }},
        {"FFmpegError", [] { return static_cast<QWidget *>(WindowProtection::showOutput(QStringLiteral("failed"))); }},
        {"About", showInstance<WindowAbout>},
        {"Preferences", showInstance<WindowPreferences>},
        {"WatchFolder", showInstance<WindowWatchFolder>},
        {"ExtractSubtitles", showInstance<WindowExtractSubtitles>},
        {"UpgradeOffer", showInstance<WindowPellion>},
        {"UpdateDialog", showInstance<ZivozAvivDialog>},
        {"UpdateProgress", showInstance<ZivozAvivProgress>},
        {"MessageBox", [] {
             auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Morvane"), QStringLiteral("Note"));
             box->setAttribute(Qt::WA_DeleteOnClose);
             box->show();
             return static_cast<QWidget *>(box);
         }},
    };
    return rows;
}

const ToolWindow *findRow(const QString &name)
{
    for (const ToolWindow &row : toolWindows())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

MainWindow *shownMainWindow()
{
    MainWindow *main = MainWindow::instance();
    main->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    return main;
}

class ToolWindows : public ::testing::TestWithParam<ToolWindow>
{
};

std::string rowName(const ::testing::TestParamInfo<ToolWindow> &info) { return info.param.name; }

} // namespace

// Offscreen: the hint and the place, for every window.
TEST_P(ToolWindows, AreTransientForTheMainWindowAndInsideItsScreen)
{
    MainWindow *main = shownMainWindow();
    QWidget *w = GetParam().show();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->windowHandle());
    EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle());
    const QRect free = main->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(w->frameGeometry().topLeft())) << w->frameGeometry().x() << "," << w->frameGeometry().y();
    EXPECT_GE(free.bottom(), w->geometry().bottom());
    EXPECT_GE(free.right(), w->geometry().right());
    w->close();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolWindows, ::testing::ValuesIn(toolWindows()), rowName);

// A window placed below the screen's bottom edge comes back inside; one with no
// place of its own opens over the main window.
TEST(ToolWindowPlace, OffScreenWindowIsMovedInsideAndUnplacedOneCentresOnMain)
{
    MainWindow *main = shownMainWindow();
    const QRect free = main->screen()->availableGeometry();
    QWidget low(nullptr, Qt::Tool);
    low.resize(300, 200);
    low.move(free.right() - 100, free.bottom() - 50);
    low.show();
    EXPECT_TRUE(free.contains(low.frameGeometry())) << low.x() << "," << low.y();

    QWidget unplaced(nullptr, Qt::Tool);
    unplaced.resize(200, 100);
    unplaced.show();
    EXPECT_LE((unplaced.frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 40);
}

// ---------------------------------------------------------------- real X display

namespace {

// Xvfb and openbox on a free display, for the life of the object.
class XDisplay
{
public:
    XDisplay()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            m_why = "Xvfb is not installed";
            return;
        }
        // Xvfb picks a free display number itself and writes it to fd 1.
        m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(5000)
            || !waitFor([&] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; }, 10000)
            || !m_server.canReadLine()) {
            m_why = "Xvfb did not start: " + m_server.readAllStandardError().toStdString();
            return;
        }
        m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_wm.setProcessEnvironment(env);
        m_wm.start(QStringLiteral("openbox"), {"--sm-disable"});
        m_wmStarted = m_wm.waitForStarted(5000);
        // The window manager is ready once it names itself on the root window.
        m_wmReady = m_wmStarted && waitFor([&] { return xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); }, 10000);
    }
    ~XDisplay()
    {
        for (QProcess *p : {&m_wm, &m_server})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(2000);
            }
    }

    bool up() const { return !m_display.isEmpty(); }
    bool windowManagerReady() const { return m_wmReady; }
    const std::string &why() const { return m_why; }
    const QString &display() const { return m_display; }

    QString xprop(const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xprop"), args);
        p.waitForFinished(5000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

private:
    QProcess m_server;
    QProcess m_wm;
    QString m_display;
    std::string m_why;
    bool m_wmStarted = false;
    bool m_wmReady = false;
};

// Runs a program on the display this process uses; its output when it fails.
QString runHere(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return program + QLatin1String(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return {};
}

QString readProperty(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Client windows bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch &m : hex.globalMatch(readProperty({"-root", "_NET_CLIENT_LIST_STACKING"})))
        ids << WId(m.captured().toULongLong(nullptr, 16));
    return ids;
}

// A point of the main window (global) that the tool window does not cover.
std::optional<QPoint> uncoveredPoint(const QWidget *main, const QWidget *tool)
{
    const QRect m = main->geometry().adjusted(12, 12, -12, -12);
    const QRect covered = tool->frameGeometry().adjusted(-4, -4, 4, 4);
    for (const QPoint p : {m.topLeft(), m.topRight(), m.bottomLeft(), m.bottomRight(), QPoint(m.center().x(), m.top()),
                           QPoint(m.center().x(), m.bottom()), QPoint(m.left(), m.center().y()),
                           QPoint(m.right(), m.center().y())})
        if (!covered.contains(p))
            return p;
    return std::nullopt;
}

} // namespace

// Run in a child process on the real display (the parent below starts it):
// shows the named window over the main window, clicks the main window and reads
// the window manager's stacking order.
TEST(WindowStackingChild, DISABLED_OnDisplay)
{
    const ToolWindow *row = findRow(qEnvironmentVariable("MORVANE_STACKING_WINDOW"));
    ASSERT_TRUE(row);
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    MainWindow *main = shownMainWindow();
    main->move(100, 100);
    waitFor([] { return false; }, 300);
    QWidget *tool = row->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
    const WId mainId = main->winId();
    const WId toolId = tool->winId();
    ASSERT_TRUE(waitFor([&] { return stacking().contains(mainId) && stacking().contains(toolId); }, 10000));

    EXPECT_TRUE(readProperty({"-id", QString::number(toolId), "WM_TRANSIENT_FOR"})
                    .contains(QStringLiteral("0x%1").arg(mainId, 0, 16)))
        << readProperty({"-id", QString::number(toolId), "WM_TRANSIENT_FOR"}).toStdString();

    const std::optional<QPoint> spot = uncoveredPoint(main, tool);
    ASSERT_TRUE(spot) << "the window covers the whole main window";
    const QString click = runHere(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(spot->x()),
                                                             QString::number(spot->y()), "click", "1"});
    ASSERT_TRUE(click.isEmpty()) << click.toStdString();
    // The click reached the main window: it is the active one now.
    waitFor([&] { return main->isActiveWindow(); }, 3000);
    waitFor([] { return false; }, 500);

    const QList<WId> order = stacking();
    EXPECT_GT(order.indexOf(toolId), order.indexOf(mainId)) << row->name << " went behind the main window";
    EXPECT_TRUE(tool->isVisible());

    // The screen as the user sees it, for a person to look at.
    if (const QString dir = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(dir).filePath(QStringLiteral("over-main-%1.png").arg(QLatin1String(row->name))));
    }
}

class RealDisplay : public ::testing::TestWithParam<ToolWindow>
{
};

TEST_P(RealDisplay, ToolWindowStaysAboveTheClickedMainWindow)
{
    XDisplay x;
    if (!x.up())
        GTEST_SKIP() << "no X display server could be started (" << x.why() << ")";
    ASSERT_TRUE(x.windowManagerReady()) << "openbox did not start on " << x.display().toStdString();
    for (const char *tool : {"xprop", "xdotool"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is not installed";

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
    env.insert(QStringLiteral("MORVANE_STACKING_WINDOW"), QLatin1String(GetParam().name));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=WindowStackingChild.DISABLED_OnDisplay"});
    ASSERT_TRUE(child.waitForFinished(90000)) << "the run on the display did not end";
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, RealDisplay, ::testing::ValuesIn(toolWindows()), rowName);
