#pragma once
#include "platform/FolderItem.h"

namespace Functions {
// The output file proposed for item index before any command exists: the base
// name of file, the item's extension, in its output folder (or the source's
// folder under the preference), on a name no file and no other item has.
// Null when every candidate name is taken.
FileRef createOutputFileGlobal(const FileRef &file, qint64 index);
} // namespace Functions
