#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "platform/SpecialFolders.h"

#include <QDir>

namespace EncodeFunctions {

FileRef chapterMetadataFile(const FileRef &source)
{
    const QString base = nameWithoutExtension(source ? source->name() : QString());
    return makeFileRef(QDir(SpecialFolders::privateTemporary()).filePath(base + QStringLiteral("_chaptermetadata.txt")));
}

QString compileChapter(qint64 index)
{
    const batchObject &item = *Properties::batchList.at(index);
    QString result;
    for (const ChaptersRef &chapters : item.EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters)
            return {};
        if (chapters->ChaptersCreateChapterMarkers)
            result += QStringLiteral(" -i ") + chapterMetadataFile(item.sourcePath)->shellPath();
    }
    return result;
}

} // namespace EncodeFunctions
