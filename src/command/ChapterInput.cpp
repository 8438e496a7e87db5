#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"

#include <QDir>

namespace EncodeFunctions {

FileRef chapterMetadataFile(const FileRef &source)
{
    const QString name = source ? source->name() : QString();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return makeFileRef(QDir(SpecialFolders::privateTemporary()).filePath(base + QStringLiteral("_chaptermetadata.txt")));
}

QString compileChapter(qint64 index)
{
    const batchObject &item = *Properties::batchList.at(index);
    QString result;
    for (const ChaptersRef &chapters : item.EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters)
            return {};
        if (chapters->ChaptersCreateChapterMarkers) {
            const FileRef file = chapterMetadataFile(item.sourcePath);
            // ffmpeg would fail on the missing input after the run had started.
            if (!file->exists())
                refuseBuild(QStringLiteral("The chapter file \"%1\" is missing: open the Chapters page and close "
                                           "the settings window on it to write the chapters again; no command was built.")
                                .arg(file->nativePath()));
            result += QStringLiteral(" -i ") + file->shellPath();
        }
    }
    return result;
}

} // namespace EncodeFunctions
