// Times what a user feels of the windows, each figure beside a bare-Qt
// reference measured in the same run:
//  - launch to the main window's first paint (a fresh process each time,
//    interleaved with a bare Qt window's launch), and what the settings window's
//    build, which follows the paint, does to the event loop;
//  - the settings window's first opening to paint, and the memory it takes;
//  - one repaint of a 1,000-item batch list and a scroll through it.
// A stall watch prints the main thread's stack for every event-loop gap over
// 50 ms. From the source folder, after `cmake --build build`:
//   build/bench/bench_window [launches, default 9]
#include "BenchHome.h"
#include "StallWatch.h"

#include "app/Morvane.h"
#include "mainwindow/EventListBox.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/WindowSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread spread(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

// Calls `done` once the widget (with a null `w`: the main window, whenever it
// is made) has been painted and the frame is complete.
void onPainted(QWidget *w, std::function<void()> done)
{
    struct Watch : QObject {
        QWidget *target;
        std::function<void()> done;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            const bool ours = target ? o == target : qobject_cast<MainWindow *>(o) != nullptr;
            if (ours && e->type() == QEvent::Paint && done) {
                (target ? static_cast<QObject *>(target) : qApp)->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    auto d = std::move(done);
                    done = nullptr;
                    d();
                    deleteLater();
                });
            }
            return false;
        }
    };
    auto *watch = new Watch;
    watch->target = w;
    watch->done = std::move(done);
    (w ? static_cast<QObject *>(w) : qApp)->installEventFilter(watch);
}

void waitFor(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// ---- the launched child: prints "painted" at the first paint, then (the
// program only) what followed it, and ends.

int launchChild(const QString &what, int argc, char **argv)
{
    QApplication app(argc, argv);
    if (what == u"bare") {
        QWidget w;
        w.resize(950, 560);
        onPainted(&w, [] {
            std::printf("painted\n");
            std::fflush(stdout);
            std::_Exit(0);
        });
        w.show();
        return app.exec();
    }
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    auto *watch = new StallWatch(50);
    QElapsedTimer clock;
    clock.start();
    Morvane program;
    // The main window is made by the start itself, with every entry filled.
    onPainted(nullptr, [&] {
        std::printf("painted\n");
        std::fflush(stdout);
        watch->reset();
        // Until the settings window, built after the paint, is complete.
        QTimer *poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (!WindowSettings::exists() && clock.elapsed() < 20000)
                return;
            poll->stop();
            const double slice = WindowSettings::exists() ? WindowSettings::instance()->longestSliceNanoseconds() / 1e6 : -1;
            const double build = WindowSettings::exists() ? WindowSettings::instance()->buildNanoseconds() / 1e6 : -1;
            std::printf("after %.1f %.1f %lld\n", build, slice, static_cast<long long>(watch->longestGapMs()));
            std::fflush(stdout);
            std::_Exit(0);
        });
        poll->start(5);
    });
    program.start({QStringLiteral("morvane")});
    return app.exec();
}

struct Launch {
    double paintMs = 0;
    double settingsBuildMs = -1, longestSliceMs = -1, longestGapMs = -1;
};

Launch launch(const QString &what)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--launch"), what});
    Launch out;
    QByteArray seen;
    while (!seen.contains("painted\n") && p.waitForReadyRead(20000))
        seen += p.readAllStandardOutput();
    out.paintMs = t.nsecsElapsed() / 1e6;
    p.waitForFinished(30000);
    seen += p.readAllStandardOutput();
    const int at = seen.indexOf("after ");
    if (at >= 0) {
        const QList<QByteArray> f = seen.mid(at + 6).trimmed().split(' ');
        out.settingsBuildMs = f.value(0).toDouble();
        out.longestSliceMs = f.value(1).toDouble();
        out.longestGapMs = f.value(2).toDouble();
    }
    return out;
}

// Shows `w` and returns the milliseconds to its first complete paint.
double showToPaint(QWidget *w)
{
    bool painted = false;
    QElapsedTimer t;
    t.start();
    onPainted(w, [&] { painted = true; });
    w->show();
    waitFor([&] { return painted; });
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--launch")
        return launchChild(QString::fromLatin1(argv[2]), argc, argv);
    QTemporaryDir home;
    Bench::makeProgramHome(home);
    QApplication app(argc, argv);
    const int launches = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 9);
    std::printf("load average at the start: %s\n", qPrintable(Bench::loadAverage()));

    // ---- launch to first paint, the program and a bare window in turn.
    std::vector<double> program, bare, ratios, builds, slices, gaps;
    for (int i = 0; i < launches; ++i) {
        const Launch b = launch(QStringLiteral("bare"));
        const Launch p = launch(QStringLiteral("app"));
        bare.push_back(b.paintMs);
        program.push_back(p.paintMs);
        ratios.push_back(p.paintMs / b.paintMs);
        builds.push_back(p.settingsBuildMs);
        slices.push_back(p.longestSliceMs);
        gaps.push_back(p.longestGapMs);
    }
    const Spread sp = spread(program), sb = spread(bare), sr = spread(ratios);
    std::printf("launch to the main window's first paint: median %.0f ms (%.0f-%.0f); bare Qt window %.0f ms "
                "(%.0f-%.0f); ratio %.2f (%.2f-%.2f), goal at most 2\n",
                sp.median, sp.low, sp.high, sb.median, sb.low, sb.high, sr.median, sr.low, sr.high);
    const Spread sbuild = spread(builds), sslice = spread(slices), sgap = spread(gaps);
    std::printf("  after the paint: settings window built in slices, %.0f ms in all (median), longest slice "
                "median %.1f ms (worst %.1f, goal at most 16); longest event-loop gap median %.0f ms (worst %.0f)\n",
                sbuild.median, sslice.median, sslice.high, sgap.median, sgap.high);

    // ---- the program in this process: first opening of the settings window.
    auto watch = std::make_unique<StallWatch>(50);
    Neighbours::CheckUpdate = [](bool) {};
    Morvane morvane;
    morvane.start({QStringLiteral("morvane")});
    MainWindow *w = MainWindow::instance();
    waitFor([] { return WindowSettings::exists(); });
    QApplication::processEvents();
    std::printf("stall watch from the start to the built settings window, in this process: longest event-loop "
                "gap %lld ms, %d gaps over 50 ms\n",
                static_cast<long long>(watch->longestGapMs()), watch->stalls());
    watch.reset();  // what follows blocks the loop on purpose
    QWidget plain;
    plain.resize(450, 560);
    const double plainMs = showToPaint(&plain);
    // Opened on the page with the most styled controls (popups, check boxes),
    // as a click on an item's video or audio row opens it.
    WindowSettings *settings = WindowSettings::instance();
    QHash<int, int> styled;
    for (const QString &name : settings->controlNames()) {
        const SettingsLayout::LayoutRow *row = settings->layoutRow(name);
        if (QByteArray(row->parent) == "PagePanel1"
            && (row->kind == SettingsLayout::Kind::myPopupMenu || row->kind == SettingsLayout::Kind::PopupMenuAdv
                || row->kind == SettingsLayout::Kind::myChechbox))
            ++styled[row->page];
    }
    int page = 0;
    for (auto it = styled.cbegin(); it != styled.cend(); ++it)
        if (it.value() > styled.value(page))
            page = it.key();
    settings->PagePanel1()->setCurrentIndex(page);
    const double before = Bench::residentMB();
    const double settingsMs = showToPaint(settings);
    const double grown = Bench::residentMB() - before;
    std::printf("settings window, first opening to paint (page %d, %d styled controls): %.1f ms (goal under 100), "
                "+%.1f MB resident; a bare Qt window of its size: %.1f ms\n",
                page, styled.value(page), settingsMs, grown, plainMs);
    WindowSettings::instance()->hide();
    plain.hide();

    // ---- 1,000 items: fill, repaint, scroll.
    for (int i = 0; i < 1000; ++i) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = makeFileRef(QStringLiteral("/tmp/source %1.mov").arg(i));
        item->EncodePresetName = QStringLiteral("H264 Main Profile [.mp4]");
        item->VideoResolution = QStringLiteral("1920X1080");
        item->PlayTime = QStringLiteral("00:10:00.00");
        item->status = i % 3;
        item->Encoding_Progress = i % 100;
        Properties::batchList.append(item);
    }
    QElapsedTimer t;
    t.start();
    w->populateBatchListbox();
    QApplication::processEvents();
    const double fillMs = t.nsecsElapsed() / 1e6;

    QTreeWidget reference;
    reference.resize(w->BatchListBox->size());
    for (int i = 0; i < 1000; ++i)
        new QTreeWidgetItem(&reference, {QStringLiteral("/tmp/source %1.mov  1920X1080  00:10:00.00").arg(i)});
    const auto repaintOf = [&t](QWidget *list) {
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            t.restart();
            list->grab();
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        return spread(times);
    };
    const Spread repaint = repaintOf(w->BatchListBox->viewport());
    const Spread bareRepaint = repaintOf(reference.viewport());

    double worstStep = 0;
    int slowSteps = 0;
    QElapsedTimer step;
    t.restart();
    for (int row = 0; row < 1000; row += 10) {
        step.restart();
        w->BatchListBox->setScrollPosition(row);
        w->BatchListBox->viewport()->grab(); // renders even while the drop-zone page covers the list
        const double ms = step.nsecsElapsed() / 1e6;
        worstStep = std::max(worstStep, ms);
        slowSteps += ms > 16 ? 1 : 0;
    }
    const double scrollMs = t.nsecsElapsed() / 1e6;

    std::printf("window open: fill 1000 items %.1f ms\n", fillMs);
    std::printf("1000 items, one repaint of the visible rows: median %.2f ms (%.2f-%.2f), goal at most 16; "
                "a bare Qt list of 1000 text rows: %.2f ms\n",
                repaint.median, repaint.low, repaint.high, bareRepaint.median);
    std::printf("scroll through 1000 items in 100 steps: %.1f ms, worst step %.2f ms, %d steps over 16 ms (goal none)\n",
                scrollMs, worstStep, slowSteps);
    std::printf("load average at the end: %s\n", qPrintable(Bench::loadAverage()));
    Properties::batchList.clear();
    return 0;
}
