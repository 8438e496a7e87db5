#include "command/SubtitleExtraction.h"
#include "command/SubtitleOptions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "platform/Framework.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace EncodeFunctions {

ExtractionWait defaultExtractionWait(); // SubtitlePrompts.cpp

QString subtitleStreamSpecifier(const QString &probeLine)
{
    const qsizetype colon = probeLine.indexOf(QLatin1String(": "));
    if (colon < 0)
        return {};
    const QString head = probeLine.left(colon + 1);
    const qsizetype start = head.indexOf(u'#') + 1;
    qsizetype end = head.indexOf(u'[');
    if (end < 0)
        end = head.indexOf(u'(');
    if (end < 0)
        end = colon; // the colon that ends the head
    return start > 0 && end > start ? head.mid(start, end - start) : QString();
}

QString hexText(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toHex()).toUpper();
}

QString subtitleExtractionFile(const batchObject &item)
{
    if (!item.outputFile)
        throw std::runtime_error("The item has no output file.");
    const QString temporary = SpecialFolders::privateTemporary();
    if (temporary.isEmpty())
        throw std::runtime_error("There is no temporary folder.");
    // Outputs of the same name in other folders, or with other extensions,
    // would share the file name; the folder keeps them apart.
    const QByteArray key = QCryptographicHash::hash(item.outputFile->nativePath().toUtf8(), QCryptographicHash::Md5);
    return temporary + QStringLiteral("/subtitles-") + QString::fromLatin1(key.toHex().left(16)) + u'/'
        + hexText(nameWithoutExtension(item.outputFile->name())) + QStringLiteral("subtitlestream.ass");
}

QString subtitleExtractionCommand(const QString &ffmpegShellPath, const QString &sourceShellPath,
                                  const QString &specifier, const QString &target)
{
    return ffmpegShellPath + QStringLiteral(" -i ") + sourceShellPath + QStringLiteral(" -map ") + shellPath(specifier)
        + QStringLiteral(" -y ") + shellDoubleQuoted(target);
}

ExtractionOutcome runSubtitleExtraction(const QString &sourceShellPath, qint64 index, qint64 entry)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        throw std::out_of_range("No batch item at this index.");
    const batchObject &item = *Properties::batchList.at(index);
    if (entry < 0 || entry >= item.EncodeSubtitleObjects.size() || !item.EncodeSubtitleObjects.at(entry))
        throw std::out_of_range("No subtitle entry at this index.");
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    if (!ffmpeg)
        throw std::runtime_error("No ffmpeg executable is chosen.");

    const QStringList lines = SplitLines(item.SubtitlesStreams);
    const qint64 stream = item.EncodeSubtitleObjects.at(entry)->StreamHardBurnStreamID;
    const QString line = stream >= 0 && stream < lines.size() ? lines.at(stream) : QString();
    const QString target = subtitleExtractionFile(item);

    // An older file must never stand in for this run's result.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    if (QFileInfo::exists(target))
        return ExtractionOutcome::Failed;
    const QString specifier = subtitleStreamSpecifier(line);
    if (specifier.isEmpty())
        return ExtractionOutcome::Failed; // no stream to name: ffmpeg could only fail

    Shell shell;
    if (!shell.Start(subtitleExtractionCommand(ffmpeg->shellPath(), sourceShellPath, specifier, target)))
        return ExtractionOutcome::Failed;
    shell.CloseInput();

    const ExtractionWait wait = extractionWaitFactory ? extractionWaitFactory() : defaultExtractionWait();
    QElapsedTimer clock;
    clock.start();
    while (!shell.WaitForFinished(50)) {
        const qint64 elapsed = clock.elapsed();
        if (elapsed >= extractionTimeoutMs) {
            shell.Close();
            QFile::remove(target);
            return ExtractionOutcome::TimedOut;
        }
        if (wait && !wait(elapsed)) {
            shell.Close();
            QFile::remove(target);
            return ExtractionOutcome::Canceled;
        }
    }
    if (shell.ErrorCode() != 0)
        return ExtractionOutcome::Failed;
    return QFileInfo(target).size() > 1 ? ExtractionOutcome::Written : ExtractionOutcome::Failed;
}

bool extraxtSubtitleStream(const QString &sourceShellPath, qint64 index, qint64 entry)
{
    return runSubtitleExtraction(sourceShellPath, index, entry) == ExtractionOutcome::Written;
}

} // namespace EncodeFunctions
