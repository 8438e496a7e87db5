#include "services/SystemActions.h"

#include "platform/DesktopServices.h"
#include "update/ZivozAviv.h"

namespace Functions {

void RevealInFinder(const FileRef &file)
{
    if (!file || !file->exists())
        return;
    DesktopServices::showInFileManager(file->nativePath());
}

void RevealNotification(const QString &nativePath)
{
    if (nativePath.isEmpty())
        return;
    RevealInFinder(makeFileRef(nativePath));
}

bool Go_Shut_Down() { return DesktopServices::powerOff(); }

bool Go_To_Sleep() { return DesktopServices::suspend(); }

bool Quit_QTPlayer()
{
    // Only players this program started; a player that has ended is no error.
    DesktopServices::quitPlayers();
    return true;
}

void CheckUpdate(bool manual)
{
    // The checker lives as long as its request, progress window or dialog holds it.
    auto checker = std::make_shared<ZivozAviv>();
    checker->AllowVersionSkip = false;
    checker->RequireUpdateInstall = true;
    // Only a program the user may replace installs itself; a packaged one
    // offers the web page instead.
    checker->AllowUpdateInstall = ZivozAviv::installAllowed();
    checker->AppCastURL = ZivozAviv::updateServer() + QStringLiteral("/Morvane6.appcast");
    checker->SilentMode = !manual;
    checker->CheckForUpdates();
}

} // namespace Functions
