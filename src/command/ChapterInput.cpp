#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "platform/SpecialFolders.h"

#include <QCryptographicHash>
#include <QDir>

namespace EncodeFunctions {

FileRef chapterMetadataFile(const FileRef &source)
{
    const QString path = source ? source->nativePath() : QString();
    const QString base = nameWithoutExtension(source ? source->name() : QString());
    // One folder per source path: two sources of one name in different
    // folders keep their own chapter lists.
    const QByteArray key = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QDir folder(SpecialFolders::privateTemporary());
    const QString sub = QStringLiteral("chapters-") + QString::fromLatin1(key);
    folder.mkpath(sub);
    return makeFileRef(folder.filePath(sub + u'/' + base + QStringLiteral("_chaptermetadata.txt")));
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
