#pragma once
#include "platform/FolderItem.h"

#include <QAction>
#include <QStringList>

class QMenu;

// The saved list of files recently added to the batch, most recent first, kept
// across runs in the data folder: the list the Open Recent submenu mirrors.
namespace RecentDocuments {
inline constexpr int MaxCount = 10;
// The store's path, once every noted path is saved in it (saving runs on a
// thread of its own).
QString storeFile();
QStringList recentDocumentPaths();
// Puts the path first (an equal path, ignoring case, moves up) and keeps at
// most MaxCount paths.
void noteNewRecentDocument(const QString &path);
void clearRecentDocuments();
} // namespace RecentDocuments

// One entry of the File menu's "Open Recent" submenu, and through its static
// members the submenu itself: the entries, a separator and "Clear Menu".
class OWRecentItems : public QAction
{
    Q_OBJECT
public:
    explicit OWRecentItems(QObject *parent = nullptr);

    // The entry's file as a native path, kept in the action's data; the clear
    // item has none (null data).
    QString path() const;
    void setPath(const QString &path);
    bool hasPath() const;

    void updateDisplayName(bool showExtension);
    void updateIcon();
    QString fileName() const;

    static QString kOpenRecentTitle();
    static QString kClearCaption();

    // The submenu, null until installed.
    static QMenu *myMenu();
    // Builds the submenu from the saved list and inserts it into `menu` before
    // the item at `position`.
    static void InstallRecentMenu(QMenu *menu, int position);
    // Notes the file and lists it first unless it is listed already. Does
    // nothing before the submenu is installed.
    static void addToRecentMenu(const FileRef &file);
    static void clearMenu();
    // Entries whose short names collide show their extensions.
    static void displayExtensions();
    // Enables the entries, and "Clear Menu" while there is an entry.
    static void EnableMenu();
    static QList<OWRecentItems *> entries();

    // Choosing the item: an entry's existing file goes to the application's
    // open-document handling; "Clear Menu" empties the list.
    void Action();
};
