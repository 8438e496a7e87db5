#include "command/BuildInputs.h"
#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "platform/Framework.h"

namespace EncodeFunctions {

QString nameExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

namespace {
// A name counts as taken when a file has it or another item of the batch will
// write it, so two items built before either has run never share an output.
bool isTaken(const FileRef &candidate, qint64 index)
{
    if (candidate->exists())
        return true;
    for (qint64 i = 0; i < Properties::batchList.size(); ++i) {
        const auto &other = Properties::batchList.at(i);
        if (i != index && other && other->outputFile && other->outputFile->nativePath() == candidate->nativePath())
            return true;
    }
    return false;
}
} // namespace

FileRef freeOutputName(const FileRef &folder, const QString &base, const QString &ext, qint64 index)
{
    if (!folder)
        return nullptr;
    FileRef candidate = folder->child(base + ext);
    if (!isTaken(candidate, index))
        return candidate;
    for (int n = 0; n <= 100; ++n) {
        candidate = folder->child(base + u'_' + QString::number(n) + ext);
        if (!isTaken(candidate, index))
            return candidate;
    }
    return nullptr;
}

FileRef createOutputFile(const FileRef &file, qint64 index)
{
    const auto &item = Properties::batchList.at(index);

    QString pattern;
    if (!item->EncodeAdvancedObject.isEmpty() && item->EncodeAdvancedObject.at(0)->EncodeOption_SegmentsUse) {
        static const char *const patterns[] = {"%02d", "%03d", "%04d"};
        const qint64 row = item->EncodeAdvancedObject.at(0)->EncodeOption_SegmentFileCountFormat;
        if (row >= 0 && row <= 2)
            pattern = QLatin1String(patterns[row]);
    }

    const QString fileExtension = u'.' + nameExtension(file->name());
    QString base;
    FileRef folder;
    if (!item->outputFile) {
        base = file->name() + pattern;
        folder = item->destinationPath;
    } else {
        if (item->outputFile->name().contains(QLatin1String("%0")))
            pattern.clear();
        base = nameWithoutExtension(item->outputFile->name()) + pattern;
        folder = item->outputFile->parent();
    }
    base = Replace(base, fileExtension, QString());

    if (PrefOutputFolderSameAsSource || !folder)
        folder = item->sourcePath->parent();
    return freeOutputName(folder, base, item->EncodeFileExtension, index);
}

} // namespace EncodeFunctions
