#include "command/OutputNaming.h"
#include "command/BuildInputs.h"
#include "command/CommandParts.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"

namespace Functions {

FileRef createOutputFileGlobal(const FileRef &file, qint64 index)
{
    const auto &item = Properties::batchList.at(index);
    const QString base = Replace(file->name(), u'.' + EncodeFunctions::nameExtension(file->name()), QString());
    FileRef folder = item->destinationPath;
    if (EncodeFunctions::PrefOutputFolderSameAsSource || !folder)
        folder = item->sourcePath->parent();
    return EncodeFunctions::freeOutputName(folder, base, item->EncodeFileExtension, index);
}

} // namespace Functions
