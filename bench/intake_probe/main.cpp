// Adds a folder of made media files in one drop and compares the rate with a
// plain ffprobe loop over the same files.
//   bench_intake_probe [count]   (default 200; 1000 for the memory figure)
#include "intake/DropRouting.h"
#include "intake/IntakeUi.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {
class QuietUi : public IntakeUi
{
public:
    void alert(const QString &text) override { std::fprintf(stderr, "alert: %s\n", qPrintable(text)); }
    Button ask(const Question &) override { return Button::None; }
    void showStatus(const QString &) override {}
    void armStartProcesDroppedFiles() override {}
    int subsAutoAddingRow() const override { return 0; }
};

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty() || count < 1) {
        std::fprintf(stderr, "needs ffmpeg and ffprobe on PATH\n");
        return 1;
    }

    QTemporaryDir dir;
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString folder = dir.filePath(QStringLiteral("drop"));
    QDir().mkpath(folder);
    const QString seed = dir.filePath(QStringLiteral("seed.mp4"));
    if (!run(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:d=12", "-f", "lavfi",
                      "-i", "sine=d=12", "-pix_fmt", "yuv420p", "-shortest", seed})) {
        std::fprintf(stderr, "could not make the media\n");
        return 1;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("clip %1.mp4").arg(i, 4, 10, QLatin1Char('0')));
        QFile::copy(seed, path);
        files << path;
    }

    setIntakeUi(std::make_shared<QuietUi>());
    Properties::FFmpegPath = makeFileRef(ffmpeg);
    Properties::OutputPath = makeFileRef(dir.path());

    // The longest wait between two turns of the event loop while the drop runs.
    qint64 worstGap = 0;
    QElapsedTimer tick;
    tick.start();
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { worstGap = std::max(worstGap, tick.restart()); });
    probe.start(1);

    QElapsedTimer clock;
    clock.start();
    Functions::ProccesDragItem({makeFileRef(folder)});
    Intake::startProcesDroppedFiles();
    const double dropSeconds = clock.nsecsElapsed() / 1e9;
    const qsizetype items = Properties::batchList.size();
    probe.stop();

    clock.restart();
    int probed = 0;
    for (const QString &path : files)
        probed += run(ffprobe, {"-v", "error", "-show_streams", "-show_format", path}) ? 1 : 0;
    const double probeSeconds = clock.nsecsElapsed() / 1e9;

    std::printf("files: %d\n", count);
    std::printf("one drop (probe + thumbnail + item): %lld items in %.2f s = %.1f items/s\n",
                static_cast<long long>(items), dropSeconds, items / dropSeconds);
    std::printf("plain ffprobe loop: %d files in %.2f s = %.1f files/s\n", probed, probeSeconds,
                probed / probeSeconds);
    std::printf("ratio drop / loop: %.2f (target at least 2.0)\n", (items / dropSeconds) / (probed / probeSeconds));
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory with %lld items: %.0f MB (target under 200 MB for 1,000)\n",
                static_cast<long long>(items), usage.ru_maxrss / 1024.0);
    std::printf("longest main-thread step during the drop: %lld ms (target at most 50)\n",
                static_cast<long long>(worstGap));
    Properties::batchList.clear();
    return items == count ? 0 : 2;
}
