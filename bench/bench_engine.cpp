// Times one conversion through the job engine against the same ffmpeg
// arguments run directly, on a 30-second source, and prints the ratio.
#include "engine/MainEngine.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellPath.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool runDirect(const QString &ffmpeg, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ffmpeg, args);
    if (!p.waitForFinished(-1))
        return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool runEngine(const QString &source, const QString &line)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = makeFileRef(source);
    item->PlayTime = QStringLiteral("00:00:30.00");
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->encode_FFmpegCommandLine = line;
    Properties::batchList = {item};
    auto engine = std::make_shared<MainEngine>();
    item->Engine = engine;
    engine->batchNumber = 0;
    QEventLoop loop;
    QObject::connect(engine.get(), &MainEngine::jobCompleted, &loop, &QEventLoop::quit);
    engine->Initialize();
    loop.exec();
    const bool ok = engine->outcome() == MainEngine::Outcome::Success;
    Properties::batchList.clear();
    return ok;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QTemporaryDir dir;
    if (ffmpeg.isEmpty() || !dir.isValid()) {
        std::fprintf(stderr, "ffmpeg or a temporary folder is missing\n");
        return 1;
    }
    Properties::FFmpegPath = makeFileRef(ffmpeg);
    const QString source = dir.filePath(QStringLiteral("source.mp4"));
    if (!runDirect(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=25:duration=30", "-f",
                            "lavfi", "-i", "sine=frequency=440:duration=30", "-c:v", "libx264", "-preset",
                            "ultrafast", "-c:a", "aac", "-y", source})) {
        std::fprintf(stderr, "could not make the source\n");
        return 1;
    }
    const QString out = dir.filePath(QStringLiteral("out.mp4"));
    const QStringList args{"-i", source, "-c:v", "libx264", "-preset", "faster", "-c:a", "aac", "-b:a", "128k",
                           "-y", out};
    QString line;
    for (const QString &a : args)
        line += u' ' + shellPath(a);

    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    std::vector<double> direct, engine;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        if (!runDirect(ffmpeg, args))
            return 1;
        direct.push_back(double(t.nsecsElapsed()) / 1e9);
        t.restart();
        if (!runEngine(source, line))
            return 1;
        engine.push_back(double(t.nsecsElapsed()) / 1e9);
        std::printf("round %d: direct %.3f s, engine %.3f s\n", i + 1, direct.back(), engine.back());
    }
    const double d = median(direct), e = median(engine);
    std::printf("median: direct %.3f s, engine %.3f s, ratio %.4f (overhead %+.2f %%)\n", d, e, e / d,
                (e / d - 1.0) * 100.0);
    return 0;
}
