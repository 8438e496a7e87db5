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
#include <QFile>
#include <QFileInfo>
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
    // A real display under a loaded machine maps windows slowly.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main, 30000));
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

// What xprop says, on `display` (empty: the one this process uses).
QString xprop(const QStringList &args, const QString &display = {})
{
    QProcess p;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral("xprop"), args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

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
        // Other test runs on this machine start displays too: a display that is
        // taken from under us is given up and a fresh one tried.
        for (int attempt = 0; attempt < 3 && !m_wmReady; ++attempt) {
            stop();
            start();
        }
    }
    ~XDisplay() { stop(); }

    bool up() const { return !m_display.isEmpty(); }
    bool windowManagerReady() const { return m_wmReady; }
    const std::string &why() const { return m_why; }
    const QString &display() const { return m_display; }

private:
    void start()
    {
        m_display.clear();
        // A numbered display: Xvfb takes its lock before its socket, so two
        // servers never share one (the free-number search of -displayfd can
        // take over another server's socket). A taken number makes it end at once.
        static int next = 100 + int(QCoreApplication::applicationPid() % 400) * 2;
        for (int tries = 0; tries < 40 && m_display.isEmpty(); ++tries) {
            const int n = next++;
            m_server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), "-screen", "0", "1280x1024x24",
                                                    "-nolisten", "tcp"});
            if (!m_server.waitForStarted(5000)) {
                m_why = "Xvfb did not start: " + m_server.errorString().toStdString();
                return;
            }
            const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(n);
            const auto ours = [&] {
                QFile f(lock);
                return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toLongLong() == m_server.processId();
            };
            if (waitFor([&] { return m_server.state() == QProcess::NotRunning
                                     || (ours() && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))); },
                        20000)
                && m_server.state() == QProcess::Running)
                m_display = QStringLiteral(":%1").arg(n);
            else
                stop();
        }
        if (m_display.isEmpty()) {
            m_why = "no display number was free";
            return;
        }
        // Clients can connect once the root window answers.
        if (!waitFor([&] { return xprop({"-root", "WM_NAME"}, m_display).contains(QStringLiteral("WM_NAME")); }, 20000)) {
            m_why = "the display " + m_display.toStdString() + " takes no clients";
            m_display.clear();
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_wm.setProcessEnvironment(env);
        m_wm.setProcessChannelMode(QProcess::MergedChannels);
        m_wm.start(QStringLiteral("openbox"), {"--sm-disable"});
        // The window manager is ready once it names itself on the root window;
        // a loaded machine (the whole suite at once) can take a while.
        m_wmReady = m_wm.waitForStarted(5000) && waitFor([&] {
            return m_wm.state() == QProcess::NotRunning || m_server.state() == QProcess::NotRunning
                || xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}, m_display).contains("window id");
        }, 60000) && m_wm.state() == QProcess::Running && m_server.state() == QProcess::Running;
        if (!m_wmReady)
            m_why = "openbox: " + QString::fromLocal8Bit(m_wm.readAll()).toStdString();
    }

    void stop()
    {
        for (QProcess *p : {&m_wm, &m_server})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(2000);
            }
    }

    QProcess m_server;
    QProcess m_wm;
    QString m_display;
    std::string m_why;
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

// Client windows bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch &m : hex.globalMatch(xprop({"-root", "_NET_CLIENT_LIST_STACKING"})))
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

constexpr const char *kNeverMapped = "the display never mapped the main window";

// Run in a child process on the real display (the parent below starts it):
// shows the named window over the main window, clicks the main window and reads
// the window manager's stacking order.
TEST(WindowStackingChild, DISABLED_OnDisplay)
{
    const ToolWindow *row = findRow(qEnvironmentVariable("MORVANE_STACKING_WINDOW"));
    ASSERT_TRUE(row);
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    MainWindow *main = MainWindow::instance();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main, 30000)) << kNeverMapped;
    main->move(100, 100);
    waitFor([] { return false; }, 300);
    QWidget *tool = row->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool, 30000));
    const WId mainId = main->winId();
    const WId toolId = tool->winId();
    ASSERT_TRUE(waitFor([&] { return stacking().contains(mainId) && stacking().contains(toolId); }, 10000));

    EXPECT_TRUE(xprop({"-id", QString::number(toolId), "WM_TRANSIENT_FOR"})
                    .contains(QStringLiteral("0x%1").arg(mainId, 0, 16)))
        << xprop({"-id", QString::number(toolId), "WM_TRANSIENT_FOR"}).toStdString();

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
    for (const char *tool : {"xprop", "xdotool"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is not installed";
    // A display that never maps the main window (seen about once in a hundred
    // runs under a full parallel suite) is the machine's, not the program's:
    // the run is tried once more on a fresh display. Every other failure counts.
    QString output;
    for (int attempt = 0; attempt < 2; ++attempt) {
        XDisplay x;
        if (!x.up())
            GTEST_SKIP() << "no X display server could be started (" << x.why() << ")";
        ASSERT_TRUE(x.windowManagerReady()) << "openbox did not start on " << x.display().toStdString() << " ("
                                             << x.why() << ")";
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
        ASSERT_TRUE(child.waitForFinished(120000)) << "the run on the display did not end";
        output = QString::fromLocal8Bit(child.readAll());
        if (!output.contains(QLatin1String(kNeverMapped)))
            break;
    }
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, RealDisplay, ::testing::ValuesIn(toolWindows()), rowName);
