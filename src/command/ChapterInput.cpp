#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "platform/SpecialFolders.h"

#include <QDir>

namespace EncodeFunctions {

QString chapterMetadataFolder(const batchObject &item)
{
    return QDir(SpecialFolders::privateTemporary()).filePath(QStringLiteral("chapters-") + QString::number(item.serial));
}

FileRef chapterMetadataFile(const batchObject &item)
{
    const QString folder = chapterMetadataFolder(item);
    QDir().mkpath(folder);
    return makeFileRef(folder + u'/' + nameWithoutExtension(item.sourcePath ? item.sourcePath->name() : QString())
                       + QStringLiteral("_chaptermetadata.txt"));
}

QString compileChapter(qint64 index)
{
    const batchObject &item = *Properties::batchList.at(index);
    QString result;
    for (const ChaptersRef &chapters : item.EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters)
            return {};
        if (chapters->ChaptersCreateChapterMarkers) {
            const FileRef file = chapterMetadataFile(item);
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
