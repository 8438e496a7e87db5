#include "app/OWRecentItems.h"

#include "app/Morvane.h"
#include "platform/SpecialFolders.h"
#include "text/Translations.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QSaveFile>

#include <cctype>
#include <mutex>
#include <optional>
#include <thread>

namespace RecentDocuments {

namespace {

QString storePath() { return SpecialFolders::appFolder() + QStringLiteral("/RecentDocuments.json"); }

QStringList readStore()
{
    QFile f(storePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array()) {
        if (v.isString() && !v.toString().isEmpty() && paths.size() < MaxCount)
            paths.append(v.toString());
    }
    return paths;
}

void save(const QString &target, const QStringList &paths)
{
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(QJsonDocument(QJsonArray::fromStringList(paths)).toJson());
    f.commit();
}

// Every file a run adds notes itself here, and a save that waits for a busy
// disk would freeze the window for each one: the list is saved on a thread of
// its own, the newest list only. Anything that reads the store, or names it,
// waits for that save first.
struct Saver
{
    std::mutex mutex;
    QString target;                      // named on the main thread, which knows the folder
    std::optional<QStringList> pending;  // put and not yet taken by the thread
    QStringList latest;                  // the last list put
    bool running = false;
    std::thread thread;

    ~Saver() { flush(); }

    void flush()
    {
        if (thread.joinable())
            thread.join();
    }

    QStringList current()
    {
        {
            std::lock_guard lock(mutex);
            if (running)
                return latest;
        }
        return readStore();
    }

    void put(const QString &path, const QStringList &paths)
    {
        {
            std::lock_guard lock(mutex);
            target = path;
            pending = latest = paths;
            if (running)
                return;
            running = true;
        }
        flush();  // the last writer has ended or is about to
        thread = std::thread([this] {
            for (;;) {
                QString path;
                QStringList next;
                {
                    std::lock_guard lock(mutex);
                    if (!pending) {
                        running = false;
                        return;
                    }
                    path = target;
                    next = std::move(*pending);
                    pending.reset();
                }
                save(path, next);
            }
        });
    }
};

Saver &saver()
{
    static Saver s;
    return s;
}

} // namespace

QString storeFile()
{
    saver().flush();
    return storePath();
}

QStringList recentDocumentPaths()
{
    saver().flush();
    return readStore();
}

void noteNewRecentDocument(const QString &path)
{
    QStringList paths = saver().current();
    paths.removeIf([&](const QString &p) { return p.compare(path, Qt::CaseInsensitive) == 0; });
    paths.prepend(path);
    if (SpecialFolders::ensureAppFolder())
        saver().put(storePath(), paths.mid(0, MaxCount));
}

void clearRecentDocuments()
{
    saver().flush();
    if (QFile::exists(storePath()) && SpecialFolders::ensureAppFolder())
        save(storePath(), {});
}

} // namespace RecentDocuments

namespace {

QPointer<QMenu> g_menu;

// URL-component decoding read as UTF-8; a "%" that does not start two hex
// digits stays as it is.
QString percentDecoded(const QString &text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == '%' && i + 2 < in.size() && isxdigit(uchar(in.at(i + 1)))
            && isxdigit(uchar(in.at(i + 2)))) {
            out.append(char(QByteArray(in.constData() + i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else {
            out.append(in.at(i));
        }
    }
    return QString::fromUtf8(out);
}

QAction *separatorOf(QMenu *menu)
{
    const QList<QAction *> children = menu->actions();
    return children.size() >= 2 ? children.at(children.size() - 2) : nullptr;
}

OWRecentItems *newEntry(const QString &path)
{
    auto *entry = new OWRecentItems(g_menu);
    entry->setPath(path);
    return entry;
}

} // namespace

OWRecentItems::OWRecentItems(QObject *parent) : QAction(parent)
{
    connect(this, &QAction::triggered, this, &OWRecentItems::Action);
}

QString OWRecentItems::path() const { return data().toString(); }
void OWRecentItems::setPath(const QString &path) { setData(path); }
bool OWRecentItems::hasPath() const { return data().isValid(); }

QString OWRecentItems::kOpenRecentTitle()
{
    return Translations::lookup(QStringLiteral("OWRecentItems.kOpenRecentTitle"), QStringLiteral("Open Recent"));
}

QString OWRecentItems::kClearCaption()
{
    return Translations::lookup(QStringLiteral("OWRecentItems.kClearCaption"), QStringLiteral("Clear Menu"));
}

QString OWRecentItems::fileName() const
{
    const QString separator =
        Translations::lookup(QStringLiteral("OW_Sandbox_Kit.pathSeperator"), QStringLiteral("/"));
    const QStringList fields = path().split(separator);
    if (path().endsWith(separator) && fields.size() >= 2)
        return fields.at(fields.size() - 2);
    return fields.last();
}

void OWRecentItems::updateDisplayName(bool showExtension)
{
    QString name = fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && !showExtension)
        name.truncate(dot);
    name = percentDecoded(name);
    name.replace(QStringLiteral("&"), QStringLiteral("&&"));
    setText(name);
}

void OWRecentItems::updateIcon()
{
    const QFileInfo info(path());
    QIcon icon;
    if (info.exists()) {
        icon = QFileIconProvider().icon(info);
    } else {
        const QString name = fileName();
        const QString type = name.section(QLatin1Char('.'), -1);
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + type,
                                                                QMimeDatabase::MatchExtension);
        icon = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    }
    setToolTip(path());
    if (!icon.isNull())
        setIcon(QIcon(icon.pixmap(16, 16)));
}

QMenu *OWRecentItems::myMenu() { return g_menu; }

QList<OWRecentItems *> OWRecentItems::entries()
{
    QList<OWRecentItems *> list;
    if (!g_menu)
        return list;
    const QList<QAction *> children = g_menu->actions();
    for (qsizetype i = 0; i + 2 < children.size(); ++i) {
        if (auto *entry = qobject_cast<OWRecentItems *>(children.at(i)))
            list.append(entry);
    }
    return list;
}

void OWRecentItems::InstallRecentMenu(QMenu *menu, int position)
{
    if (!menu)
        return;
    delete g_menu;
    g_menu = new QMenu(kOpenRecentTitle(), menu);
    g_menu->setObjectName(QStringLiteral("OpenRecentMenu"));
    g_menu->setToolTipsVisible(true);
    menu->insertMenu(menu->actions().value(position), g_menu);
    connect(g_menu, &QMenu::aboutToShow, g_menu, &OWRecentItems::EnableMenu);

    for (const QString &path : RecentDocuments::recentDocumentPaths()) {
        OWRecentItems *entry = newEntry(path);
        g_menu->addAction(entry);
        entry->updateDisplayName(false);
        entry->updateIcon();
    }
    g_menu->addSeparator();
    auto *clear = new OWRecentItems(g_menu);
    clear->setText(kClearCaption());
    g_menu->addAction(clear);

    separatorOf(g_menu)->setVisible(!entries().isEmpty());
    displayExtensions();
    EnableMenu();
}

void OWRecentItems::addToRecentMenu(const FileRef &file)
{
    if (!g_menu || !file)
        return;
    const QString path = file->nativePath();
    for (QAction *child : g_menu->actions()) {
        auto *item = qobject_cast<OWRecentItems *>(child);
        if (item && item->hasPath() && item->path().compare(path, Qt::CaseInsensitive) == 0)
            return;
    }
    RecentDocuments::noteNewRecentDocument(path);
    OWRecentItems *entry = newEntry(path);
    g_menu->insertAction(g_menu->actions().value(0), entry);
    entry->updateDisplayName(false);
    displayExtensions();
    entry->updateIcon();
    separatorOf(g_menu)->setVisible(true);
    EnableMenu();
}

void OWRecentItems::clearMenu()
{
    RecentDocuments::clearRecentDocuments();
    if (!g_menu)
        return;
    for (OWRecentItems *entry : entries()) {
        g_menu->removeAction(entry);
        entry->deleteLater();
    }
    separatorOf(g_menu)->setVisible(false);
    EnableMenu();
}

void OWRecentItems::displayExtensions()
{
    // Only entries take part: the separator and "Clear Menu" are never renamed,
    // whatever a file happens to be called.
    QHash<QString, OWRecentItems *> seen;
    for (OWRecentItems *entry : entries()) {
        const QString key = entry->text().toCaseFolded();
        if (OWRecentItems *earlier = seen.value(key)) {
            earlier->updateDisplayName(true);
            entry->updateDisplayName(true);
        }
        seen.insert(entry->text().toCaseFolded(), entry);
    }
}

void OWRecentItems::EnableMenu()
{
    if (!g_menu)
        return;
    const QList<QAction *> children = g_menu->actions();
    for (OWRecentItems *entry : entries())
        entry->setEnabled(true);
    if (!children.isEmpty())
        children.last()->setEnabled(children.size() > 2);
}

void OWRecentItems::Action()
{
    if (!hasPath()) {
        if (text() == kClearCaption())
            clearMenu();
        return;
    }
    const QFileInfo info(path());
    if (!path().isEmpty() && info.exists()) {
        if (Morvane *app = App())
            app->OpenDocument(makeFileRef(info.absoluteFilePath()));
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), QString(),
                             QStringLiteral("Unable to open the file \"%1\".").arg(text()));
}
