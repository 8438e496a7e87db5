#include "EngineFixture.h"

#include <QStringList>

// Each kind of job ends in its own order of steps for each outcome. The rows
// below are written out from the design's tables; every reachable one is run
// as a real job and the steps recorded as they start.
namespace {

using S = MainEngine::EndingStep;
using O = MainEngine::Outcome;

const char *const kStepNames[] = {
    "ProgressFull", "TerminalText", "TimersStopped", "BurnOffer", "PopoverClosed", "WorkerAwaited",
    "ErrorWindow", "ItemReset", "ItemResetConverted", "ListsRedrawn", "BatchListRedrawn", "JobCountLowered",
    "TransformsDeleted", "ConvertPicture", "OutputDeleted", "SlideOut", "Attention", "KeepDate", "Notification",
    "WatchLog", "Reveal", "MusicLibrary", "Sound", "PassFiles", "Trash", "AfterFinish", "DockIconReset",
    "MergeReset", "PanelLeft", "MergingFlagCleared", "StatusDisplay", "WorkerReleased", "TerminalRefresh"};
static_assert(std::size(kStepNames) == size_t(S::TerminalRefresh) + 1);

QString names(std::span<const S> steps)
{
    QStringList out;
    for (const S s : steps)
        out << QString::fromLatin1(kStepNames[size_t(s)]);
    return out.join(u' ');
}

enum class Kind { Conversion, Merge, Dvd, Images, BluRay };

struct Ending
{
    Kind kind;
    O outcome;
    const char *steps;
};

const Ending kEndings[] = {
    {Kind::Conversion, O::Error,
     "TerminalText TimersStopped PopoverClosed ErrorWindow ItemReset ListsRedrawn JobCountLowered "
     "TransformsDeleted ConvertPicture OutputDeleted SlideOut Notification WatchLog Sound DockIconReset "
     "MergingFlagCleared StatusDisplay PassFiles"},
    {Kind::Conversion, O::Success,
     "ProgressFull TerminalText TimersStopped PopoverClosed ItemResetConverted ListsRedrawn JobCountLowered "
     "ConvertPicture TransformsDeleted SlideOut Attention KeepDate Notification WatchLog Reveal MusicLibrary Sound "
     "PassFiles Trash AfterFinish MergingFlagCleared StatusDisplay TerminalRefresh"},
    {Kind::Conversion, O::Cancel,
     "TerminalText TimersStopped PopoverClosed WorkerAwaited ItemReset ListsRedrawn JobCountLowered "
     "TransformsDeleted ConvertPicture OutputDeleted SlideOut Notification WatchLog DockIconReset PassFiles "
     "MergingFlagCleared StatusDisplay WorkerReleased TerminalRefresh"},
    {Kind::Merge, O::Error,
     "TerminalText TimersStopped PopoverClosed ErrorWindow ItemReset ListsRedrawn JobCountLowered "
     "TransformsDeleted ConvertPicture OutputDeleted SlideOut Notification WatchLog Sound DockIconReset MergeReset "
     "MergingFlagCleared StatusDisplay PassFiles"},
    {Kind::Merge, O::Success,
     "ProgressFull TerminalText TimersStopped PopoverClosed ItemResetConverted ListsRedrawn JobCountLowered "
     "ConvertPicture TransformsDeleted SlideOut Attention KeepDate Notification WatchLog Reveal MusicLibrary Sound "
     "PassFiles Trash AfterFinish MergeReset MergingFlagCleared StatusDisplay TerminalRefresh"},
    {Kind::Merge, O::Cancel,
     "TerminalText TimersStopped PopoverClosed WorkerAwaited ItemReset ListsRedrawn JobCountLowered "
     "TransformsDeleted ConvertPicture OutputDeleted SlideOut Notification WatchLog DockIconReset MergeReset "
     "PassFiles MergingFlagCleared StatusDisplay WorkerReleased TerminalRefresh"},
    // Disc images: no dates, library, Trash or watch log; the DVD beeps before the reveal.
    {Kind::Dvd, O::Error,
     "TerminalText TimersStopped PopoverClosed ErrorWindow ItemReset ListsRedrawn TransformsDeleted ConvertPicture "
     "OutputDeleted SlideOut Notification DockIconReset PanelLeft PassFiles MergingFlagCleared StatusDisplay"},
    {Kind::Dvd, O::Success,
     "TerminalText TimersStopped BurnOffer PopoverClosed ItemReset ListsRedrawn TransformsDeleted ConvertPicture "
     "SlideOut Attention Notification Sound Reveal PassFiles AfterFinish PanelLeft MergingFlagCleared "
     "StatusDisplay TerminalRefresh"},
    {Kind::Dvd, O::Cancel,
     "TerminalText TimersStopped PopoverClosed WorkerAwaited ItemReset ListsRedrawn TransformsDeleted "
     "ConvertPicture OutputDeleted SlideOut Notification DockIconReset PanelLeft MergingFlagCleared StatusDisplay "
     "TerminalRefresh"},
    // Images to movie: the reveal before the beep, no pass logs, the merging flag untouched.
    {Kind::Images, O::Error,
     "TerminalText TimersStopped PopoverClosed ErrorWindow ItemReset BatchListRedrawn TransformsDeleted "
     "ConvertPicture OutputDeleted Notification Sound DockIconReset PanelLeft StatusDisplay"},
    {Kind::Images, O::Success,
     "TerminalText TimersStopped PopoverClosed ItemReset ListsRedrawn TransformsDeleted ConvertPicture Attention "
     "Notification Reveal Sound AfterFinish PanelLeft StatusDisplay TerminalRefresh"},
    {Kind::Images, O::Cancel,
     "TerminalText TimersStopped PopoverClosed WorkerAwaited ItemReset ListsRedrawn TransformsDeleted "
     "ConvertPicture OutputDeleted SlideOut Notification DockIconReset PanelLeft StatusDisplay TerminalRefresh"},
    {Kind::BluRay, O::Error,
     "TerminalText TimersStopped PopoverClosed ErrorWindow ItemReset ListsRedrawn TransformsDeleted ConvertPicture "
     "OutputDeleted SlideOut Notification DockIconReset PanelLeft PassFiles MergingFlagCleared StatusDisplay"},
    // Nothing authors a Blu-ray image, so no job reaches this row.
    {Kind::BluRay, O::Success,
     "TerminalText TimersStopped PopoverClosed ItemReset BatchListRedrawn TransformsDeleted ConvertPicture "
     "SlideOut Attention Notification Sound Reveal PassFiles AfterFinish PanelLeft MergingFlagCleared "
     "StatusDisplay TerminalRefresh"},
    {Kind::BluRay, O::Cancel,
     "TerminalText TimersStopped PopoverClosed WorkerAwaited ItemReset ListsRedrawn TransformsDeleted "
     "ConvertPicture OutputDeleted SlideOut Notification DockIconReset PanelLeft MergingFlagCleared StatusDisplay "
     "TerminalRefresh"},
};

void setKind(JobKind &k, Kind kind)
{
    k.Merging = kind == Kind::Merge;
    k.makeISO = kind == Kind::Dvd;
    k.ITM = kind == Kind::Images;
    k.makeBLURAY = kind == Kind::BluRay;
}

const char *kindName(Kind kind)
{
    static const char *const n[] = {"conversion", "merge", "DVD image", "images to movie", "Blu-ray image"};
    return n[int(kind)];
}

} // namespace

class JobEndings : public EngineJobs
{
protected:
    void TearDown() override
    {
        MainEngine::endingStepStarted = nullptr;
        EngineJobs::TearDown();
    }

    // A real job of the kind that ends in the outcome; the steps it ran.
    QString run(Kind kind, O outcome)
    {
        Properties::batchList.clear();
        const QString a = path("a.mp4"), out = path(kind == Kind::Dvd ? "unused.mpg" : "out.mp4");
        if (!QFileInfo::exists(a) && !TestMedia::makeClip(a, 0.5))
            return QStringLiteral("no clip");
        QString line;
        if (kind == Kind::Dvd)
            line = "***inputfileString*** -target pal-dvd -y ";
        else if (kind == Kind::Images)
            line = " -framerate 10 -i " + shellPath(path("img")) + "/img%03d.png -c:v mpeg4 -y " + shellPath(out);
        else
            line = " -i " + shellPath(a) + " -c:v mpeg4 -an -y " + shellPath(out);
        if (outcome == O::Error)
            line = kind == Kind::Dvd ? QStringLiteral("***inputfileString*** -c:v no_such_codec -y ")
                                     : line.replace(QStringLiteral("-c:v mpeg4"), QStringLiteral("-c:v no_such_codec"));
        auto item = addItem(kind == Kind::Images ? path("img/img001.png") : a, "00:00:00.50", out, line);
        if (outcome == O::Cancel)
            item->status = 3; // a stop before the worker took the item
        QStringList steps;
        MainEngine::endingStepStarted = [&](S s) { steps << QString::fromLatin1(kStepNames[size_t(s)]); };
        const Run r = runJob(item, [&](MainEngine &e) {
            setKind(e, kind);
            if (kind == Kind::Dvd) {
                e.DVDPALNTSC = "pal";
                e.DVDSARForce = "4:3";
                e.dvdisoFileName = makeFileRef(path("disc.iso"));
            }
        });
        MainEngine::endingStepStarted = nullptr;
        if (r.outcome != outcome)
            return QStringLiteral("ended as %1: ").arg(int(r.outcome)) + item->EncodeTerminalOutput.get();
        return steps.join(u' ');
    }
};

TEST_F(JobEndings, EachKindRunsItsStepsInItsOrder)
{
    QDir().mkpath(path("img"));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
                                                   "-frames:v", "5", path("img/img%03d.png")}),
              0);
    for (const Ending &e : kEndings) {
        JobKind kind;
        setKind(kind, e.kind);
        const QString expected = QString::fromLatin1(e.steps);
        SCOPED_TRACE(std::string(kindName(e.kind)) + " / outcome " + std::to_string(int(e.outcome)));
        EXPECT_EQ(names(MainEngine::endingSteps(kind, e.outcome)).toStdString(), expected.toStdString());
        if (e.kind == Kind::BluRay && e.outcome == O::Success)
            continue;
        EXPECT_EQ(run(e.kind, e.outcome).toStdString(), expected.toStdString());
    }
}

// The options that the steps read change what a step does, never the order.
TEST_F(JobEndings, OptionsDoNotChangeTheOrder)
{
    jobOptions().PrefPlayNotification = true;
    jobOptions().PrefAfterFinished = 1;
    jobOptions().PrefNotifications = 2;
    QStringList calls;
    engineHooks().revealFile = [&](const FileRef &) { calls << "reveal"; };
    engineHooks().notify = [&](const QString &title, const FileRef &) { calls << title; };
    engineHooks().resetDockIcon = [&] { calls << "dock"; };
    engineHooks().discPanelLeft = [&](bool) { calls << "disc pane"; };
    engineHooks().imagesPanelEnded = [&](JobOutcome) { calls << "images pane"; };
    QDir().mkpath(path("img"));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
                                                   "-frames:v", "5", path("img/img%03d.png")}),
              0);
    const struct
    {
        Kind kind;
        O outcome;
        const char *calls;
    } cases[] = {
        {Kind::Images, O::Success, "Ready reveal images pane"},
        {Kind::Images, O::Error, "Error dock images pane"},
        {Kind::Dvd, O::Cancel, "Canceled dock disc pane"},
        {Kind::Conversion, O::Success, "Ready reveal"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        calls.clear();
        const Ending *row = nullptr;
        for (const Ending &e : kEndings)
            if (e.kind == c.kind && e.outcome == c.outcome)
                row = &e;
        ASSERT_TRUE(row);
        EXPECT_EQ(run(c.kind, c.outcome).toStdString(), row->steps);
        EXPECT_EQ(calls.join(u' ').toStdString(), c.calls);
    }
}
