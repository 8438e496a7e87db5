#pragma once
#include "platform/FolderItem.h"

#include <QString>

// The program's requests to the desktop: reveal a file, shut down or sleep,
// quit the preview player, start the update check.
namespace Functions {

void RevealInFinder(const FileRef &file);
void RevealNotification(const QString &nativePath);
bool Go_Shut_Down();
bool Go_To_Sleep();
bool Quit_QTPlayer();
void CheckUpdate(bool manual);

} // namespace Functions
