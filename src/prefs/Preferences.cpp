#include "platform/FlagScope.h"
#include "prefs/Preferences.h"

#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"
#include "prefs/WindowPreferences.h"
#include "presets/KeyLineText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Preferences {
namespace {

using W = WindowPreferences;

// The option keys, in file order. A flag's reader looks for the digit that is
// not the box's design value, so a missing line gives the design value.
enum class Kind { Popup, Flag, PreviewPlayer, OutputPath, WatchPath, WatchEnable, SubsFormat, ShowUpgrade };

struct OptionKey
{
    const char *name;
    Kind kind;
    QComboBox *W::*popup = nullptr;
    QCheckBox *W::*box = nullptr;
    bool design = false;
};

const OptionKey kOptionKeys[] = {
    {"PrefMaxBatchThreads", Kind::Popup, &W::PrefMaxBatchThreads},
    {"PrefCoreSelecting", Kind::Popup, &W::PrefCoreSelecting},
    {"PrefNotifications", Kind::Popup, &W::PrefNotifications},
    {"PrefPreviewPlayer", Kind::PreviewPlayer, &W::PrefPreviewPlayer},
    {"PrefScaleWindow", Kind::Flag, nullptr, &W::PrefScaleWindow, false},
    {"PrefShowDockIconProgress", Kind::Flag, nullptr, &W::PrefShowDockIconProgress, true},
    {"PrefSCloseSettingsWindowWhenConverting", Kind::Flag, nullptr, &W::PrefSCloseSettingsWindowWhenConverting, true},
    {"PrefStartEncodingAfterAddingFiles", Kind::Flag, nullptr, &W::PrefStartEncodingAfterAddingFiles, false},
    {"PrefOutputFolderSameAsSource", Kind::Flag, nullptr, &W::PrefOutputFolderSameAsSource, false},
    {"PrefOverwriteFiles", Kind::Flag, nullptr, &W::PrefOverwriteFiles, false},
    {"PrefDeleteTargetFile", Kind::Flag, nullptr, &W::PrefDeleteTargetFile, true},
    {"PrefDeleteTargetFileafterError", Kind::Flag, nullptr, &W::PrefDeleteTargetFileafterError, true},
    {"PrefKeepDate", Kind::Flag, nullptr, &W::PrefKeepDate, false},
    {"PrefAddToiTunes", Kind::Flag, nullptr, &W::PrefAddToiTunes, false},
    {"PrefAfterFinished", Kind::Popup, &W::PrefAfterFinished},
    {"AutoCheckUpdate", Kind::Flag, nullptr, &W::AutoCheckUpdate, true},
    {"outputPath", Kind::OutputPath},
    {"PlayNotification", Kind::Flag, nullptr, &W::PrefPlayNotification, false},
    {"PrefDVDRegion", Kind::Popup, &W::PrefDVDRegion},
    {"PrefSubsCharsetEncoding", Kind::Popup, &W::PrefSubsCharsetEncoding},
    {"WatchFolderPath", Kind::WatchPath},
    {"PrefEnableWatchFolder", Kind::WatchEnable, nullptr, &W::PrefEnableWatchFolder, false},
    {"PrefSendtoTrash", Kind::Flag, nullptr, &W::PrefSendtoTrash, false},
    {"SubsExtractToFormat", Kind::SubsFormat},
    {"PrefSubsAutoAdding", Kind::Popup, &W::PrefSubsAutoAdding},
    {"PrefStartEncodingSystemsleeps", Kind::Flag, nullptr, &W::PrefStartEncodingSystemsleeps, true},
    {"PrefEditMessageMetadataRotate", Kind::Flag, nullptr, &W::PrefEditMessageMetadataRotate, true},
    {"showUpgrade", Kind::ShowUpgrade},
};

constexpr qint64 kSubsExtractFormats = 4; // "ASS", "SRT", "SRT Without Styling Info", "DVD_SUBTITLE"

// The text the reader searches: the file's content from a cut onwards. A key
// counts only as a key line ("<key>" + name at the start of a line), so text
// inside a value can never pass for a key; a cut moves the start behind the
// value key just found, which keeps the file's order part of its format.
class WorkingText
{
public:
    explicit WorkingText(QString text) : m_text(std::move(text)) {}

    // Position of `key` (after its "<key>") on a key line at or after the cut.
    qsizetype find(const QString &key) const
    {
        const QString needle = QStringLiteral("<key>") + key;
        for (qsizetype at = m_text.indexOf(needle, m_from, Qt::CaseInsensitive); at >= 0;
             at = m_text.indexOf(needle, at + 1, Qt::CaseInsensitive)) {
            if (at == 0 || m_text.at(at - 1) == u'\r' || m_text.at(at - 1) == u'\n')
                return at + 5;
        }
        return -1;
    }

    // A value key: when its line is found, the cut moves behind the name and
    // its blank, and the value runs to "</key" (or the line's end).
    bool value(const QString &name, QString *value)
    {
        const qsizetype p = find(name + u' ');
        if (p < 0)
            return false;
        m_from = std::min(p + name.size() + 1, m_text.size());
        qsizetype end = m_text.indexOf(QStringLiteral("</key"), m_from, Qt::CaseInsensitive);
        for (QChar lineEnd : {u'\r', u'\n'}) {
            const qsizetype at = m_text.indexOf(lineEnd, m_from);
            if (at >= 0 && (end < 0 || at < end))
                end = at;
        }
        *value = m_text.mid(m_from, (end < 0 ? m_text.size() : end) - m_from);
        return true;
    }

    bool flag(const QString &name, bool digit) const
    {
        return find(name + (digit ? QStringLiteral(" 1") : QStringLiteral(" 0"))) >= 0;
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
    qsizetype m_from = 0;
};

qint64 wholeNumber(double v)
{
    if (!std::isfinite(v))
        return 0;
    v = std::trunc(v);
    constexpr double limit = 9.0e18;
    return qint64(std::clamp(v, -limit, limit));
}

qint64 wholeNumber(const QString &text) { return wholeNumber(Val(text)); }

// A stored row index, held to the rows the popup has (-1: no row selected).
void setRow(QComboBox *popup, qint64 row)
{
    popup->setCurrentIndex(int(std::clamp<qint64>(row, -1, popup->count() - 1)));
}

// A folder stored in its shell-escaped form, or null when the text is not one path.
FileRef fromShellPath(const QString &text)
{
    const CommandWords words = splitCommandWords(text);
    if (!words.ok || words.words.size() != 1 || !words.env.isEmpty() || !QDir::isAbsolutePath(words.words.at(0)))
        return nullptr;
    return makeFileRef(words.words.at(0));
}

FileRef existingFile(const QString &nativePath)
{
    if (nativePath.isEmpty() || !QDir::isAbsolutePath(nativePath))
        return nullptr;
    FileRef file = makeFileRef(nativePath);
    return file && file->exists() ? file : nullptr;
}

QRect mainScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
}

QPoint &keptSettingsPlace()
{
    static QPoint place(0, 50);
    return place;
}

QPoint settingsPosition()
{
    const SettingsWindowPlace &place = settingsWindowPlace();
    return place.position ? place.position() : keptSettingsPlace();
}

void setSettingsTop(int top)
{
    const SettingsWindowPlace &place = settingsWindowPlace();
    if (place.setTop)
        place.setTop(top);
    else
        keptSettingsPlace().setY(top);
}

void setSettingsLeft(int left)
{
    const SettingsWindowPlace &place = settingsWindowPlace();
    if (place.setLeft)
        place.setLeft(left);
    else
        keptSettingsPlace().setX(left);
}

void setMainWindowRect(int left, int top, int width, int height)
{
    MainWindow::instance()->setGeometry(left, top, width, height);
}

// ---- writer ----

QString windowLines()
{
    using namespace KeyLineText;
    const QRect g = MainWindow::instance()->geometry();
    const QPoint settings = settingsPosition();
    return line(QStringLiteral("Window_Height"), g.height()) + line(QStringLiteral("Window_Width"), g.width())
        + line(QStringLiteral("Window_Pos_Top"), g.y()) + line(QStringLiteral("Window_Pos_Left"), g.x())
        + line(QStringLiteral("Settings_Pos_Top"), settings.y()) + line(QStringLiteral("Settings_Pos_Left"), settings.x())
        + line(QStringLiteral("currentEncodeContainer"), Properties::CurrentEncodeContainer)
        + line(QStringLiteral("currentEncodepreset"), Properties::CurrentEncodepreset)
        + line(QStringLiteral("currentEncodepresetName"), Properties::CurrentEncodepresetName)
        + line(QStringLiteral("currentEncodeLoadMethode"), Properties::currentEncodeLoadMethode);
}

QString executableLines(const WindowPreferences &w)
{
    using namespace KeyLineText;
    // The count line alone carries a blank before "</key".
    QString text = QStringLiteral("<key>FFmpegBinaryCount ") + QString::number(w.versionRowCount())
        + QStringLiteral(" </key><false/>\r");
    QString lastPath;
    for (int i = 0; i < w.versionRowCount(); ++i) {
        const QString path = w.versionCell(i, 1);
        if (path.compare(lastPath, Qt::CaseInsensitive) == 0)
            continue;
        text += line(indexed(QStringLiteral("FFmpegBinaryName"), i), w.versionCell(i, 0));
        text += line(indexed(QStringLiteral("FFmpegBinaryPath"), i), path);
        text += flagLine(indexed(QStringLiteral("FFmpegBinaryDefault"), i), w.versionChecked(i));
        lastPath = path;
    }
    return text + flagLine(QStringLiteral("PrefEditCommandLine"), w.ownValue(w.PrefEditCommandLine));
}

QString optionLines(const WindowPreferences &w)
{
    using namespace KeyLineText;
    QString text;
    for (const OptionKey &key : kOptionKeys) {
        const QString name = QLatin1String(key.name);
        switch (key.kind) {
        case Kind::Popup:
        case Kind::PreviewPlayer:
            text += line(name, qint64((w.*key.popup)->currentIndex()));
            break;
        case Kind::Flag:
        case Kind::WatchEnable:
            text += flagLine(name, w.ownValue(w.*key.box));
            break;
        case Kind::OutputPath:
            if (Properties::OutputPath)
                text += line(name, Properties::OutputPath->shellPath());
            break;
        case Kind::WatchPath:
            if (Properties::volumetoWatch)
                text += line(name, Properties::volumetoWatch->shellPath());
            break;
        case Kind::SubsFormat:
            text += line(name, Properties::subsExtractToFormat);
            break;
        case Kind::ShowUpgrade:
            text += line(name, Properties::showUpgrade);
            break;
        }
    }
    return text;
}

// ---- reader ----

void readWindowKeys(WorkingText &work)
{
    const QRect screen = mainScreen();
    const double H = screen.height();
    const double W = screen.width();
    MainWindow *main = MainWindow::instance();
    QString v;

    if (work.value(QStringLiteral("Window_Height"), &v)) {
        const double h = Val(v);
        if (h > 100) {
            const QRect g = main->geometry();
            setMainWindowRect(g.x(), g.y(), g.width(), int(h < H - 50 ? wholeNumber(h) : wholeNumber(H - 180)));
        }
    }
    if (work.value(QStringLiteral("Window_Width"), &v)) {
        const double width = Val(v);
        if (width > 200) {
            const QRect g = main->geometry();
            setMainWindowRect(g.x(), g.y(), int(width < W - 50 ? wholeNumber(width) : wholeNumber(W - 100)), g.height());
        }
    }
    if (work.value(QStringLiteral("Window_Pos_Top"), &v)) {
        const double top = Val(v);
        if (top > 0 && top < H - 200) {
            const QRect g = main->geometry();
            setMainWindowRect(g.x(), int(wholeNumber(top)), g.width(), g.height());
        }
    }
    if (work.value(QStringLiteral("Window_Pos_Left"), &v)) {
        const double left = Val(v);
        if (left > 0 && left < W - 200) {
            const QRect g = main->geometry();
            setMainWindowRect(int(wholeNumber(left)), g.y(), g.width(), g.height());
        }
    }
    if (work.value(QStringLiteral("settings_Pos_Top"), &v)) {
        const double top = Val(v);
        setSettingsTop(top > 0 && top < H - 200 ? int(wholeNumber(top)) : 50);
    }
    if (work.value(QStringLiteral("Settings_Pos_Left"), &v)) {
        const double left = Val(v);
        if (left > 0 && left < W - 100)
            setSettingsLeft(int(wholeNumber(left)));
    }
    if (work.value(QStringLiteral("currentEncodeContainer"), &v))
        Properties::CurrentEncodeContainer = v;
    if (work.value(QStringLiteral("currentEncodepreset"), &v))
        Properties::CurrentEncodepreset = v;
    if (work.value(QStringLiteral("currentEncodepresetName"), &v))
        Properties::CurrentEncodepresetName = v;
    if (work.value(QStringLiteral("currentEncodeLoadMethode"), &v))
        Properties::currentEncodeLoadMethode = wholeNumber(v);

    // A user preset that is gone, or a preset left half empty, gives the fallback.
    if (Properties::currentEncodeLoadMethode == 0 && !Properties::CurrentEncodepresetName.isEmpty()
        && !QFileInfo::exists(SpecialFolders::appFolder() + u'/' + Properties::CurrentEncodepresetName
                              + QStringLiteral(".prf")))
        setFallbackPreset();
    if (Properties::CurrentEncodeContainer.isEmpty() || Properties::CurrentEncodepreset.isEmpty()
        || Properties::CurrentEncodepresetName.isEmpty())
        setFallbackPreset();
}

// The highest row index that has a path line in the file; bounds the row loop,
// so a huge stored count cannot keep the reader busy.
qint64 highestPathIndex(const QString &text)
{
    static const QRegularExpression pathKey(QStringLiteral("<key>FFmpegBinaryPath(\\d{1,9}) "),
                                            QRegularExpression::CaseInsensitiveOption);
    qint64 highest = -1;
    for (auto it = pathKey.globalMatch(text); it.hasNext();)
        highest = std::max(highest, it.next().captured(1).toLongLong());
    return highest;
}

void checkRow(WindowPreferences &w, int row, const FileRef &file)
{
    w.setVersionChecked(row, true);
    Properties::FFmpegPath = file;
}

void listDefaultExecutable(WindowPreferences &w)
{
    const FileRef file = existingFile(defaultExecutable());
    if (!file)
        return;
    const int row = w.addVersionRow(QStringLiteral("FFmpeg"));
    w.setVersionCell(row, 1, file->nativePath());
    checkRow(w, 0, file);
}

void readExecutableKeys(WorkingText &work, WindowPreferences &w)
{
    QString v;
    qint64 count = 0;
    if (work.value(QStringLiteral("FFmpegBinaryCount"), &v))
        count = wholeNumber(v);
    const qint64 last = std::min(count, std::max<qint64>(highestPathIndex(work.text()), 0));
    for (qint64 i = 0; i <= last; ++i) {
        QString name;
        work.value(KeyLineText::indexed(QStringLiteral("FFmpegBinaryName"), i), &name);
        int restored = -1;
        FileRef file;
        if (work.value(KeyLineText::indexed(QStringLiteral("FFmpegBinaryPath"), i), &v)) {
            file = existingFile(v);
            if (file) {
                restored = w.addVersionRow(name);
                w.setVersionCell(restored, 1, v);
            }
        }
        if (work.value(KeyLineText::indexed(QStringLiteral("FFmpegBinaryDefault"), i), &v) && v == u"1"
            && restored >= 0)
            checkRow(w, restored, file);
    }

    if (w.versionRowCount() > 0) {
        bool anyChecked = false;
        for (int i = 0; i < w.versionRowCount() && !anyChecked; ++i)
            anyChecked = w.versionChecked(i);
        if (!anyChecked) {
            w.setVersionChecked(0, true);
            if (const FileRef file = existingFile(w.versionCell(0, 1)))
                Properties::FFmpegPath = file;
        }
    }
    if (w.versionRowCount() == 0)
        listDefaultExecutable(w);

    w.PrefEditCommandLine->setChecked(work.flag(QStringLiteral("PrefEditCommandLine"), true));
}

void readOptionKeys(WorkingText &work, WindowPreferences &w)
{
    for (const OptionKey &key : kOptionKeys) {
        const QString name = QLatin1String(key.name);
        QString v;
        switch (key.kind) {
        case Kind::Popup:
            if (work.value(name, &v))
                setRow(w.*key.popup, wholeNumber(v));
            break;
        case Kind::PreviewPlayer:
            // Row 1 only when the player is there, as the popup then has it.
            if (work.value(name, &v))
                setRow(w.*key.popup,
                       wholeNumber(v) == 1 && !WindowPreferences::vlcPlayer().isEmpty() ? 1 : 0);
            break;
        case Kind::Flag: {
            const bool searched = !key.design;
            (w.*key.box)->setChecked(work.flag(name, searched) ? searched : key.design);
            break;
        }
        case Kind::OutputPath:
            if (work.value(name, &v)) {
                FileRef folder = fromShellPath(v);
                if (!folder || !folder->exists())
                    folder = makeFileRef(SpecialFolders::movies());
                Properties::OutputPath = folder;
                w.PrefOutputFolder->setText(folder ? folder->nativePath() : QString());
            }
            break;
        case Kind::WatchPath:
            if (work.value(name, &v)) {
                Properties::volumetoWatch = fromShellPath(v);
                if (!Properties::volumetoWatch || !Properties::volumetoWatch->exists())
                    w.PrefEnableWatchFolder->setChecked(false);
                w.PrefWatchFolder->setText(Properties::volumetoWatch ? Properties::volumetoWatch->nativePath()
                                                                     : QString());
            }
            break;
        case Kind::WatchEnable:
            // Checking runs the box's action, which overrides three options read before.
            if (work.flag(name, true) && Properties::volumetoWatch && Properties::volumetoWatch->exists())
                w.PrefEnableWatchFolder->setChecked(true);
            break;
        case Kind::SubsFormat:
            if (work.value(name, &v))
                Properties::subsExtractToFormat = std::clamp<qint64>(wholeNumber(v), 0, kSubsExtractFormats - 1);
            break;
        case Kind::ShowUpgrade:
            if (work.value(name, &v))
                Properties::showUpgrade = wholeNumber(v);
            break;
        }
    }
}

void applyNoFileDefaults(WindowPreferences &w)
{
    const QRect screen = mainScreen();
    MainWindow *main = MainWindow::instance();
    QRect g = main->geometry();
    setMainWindowRect(g.x(), g.y(), g.width(), int(wholeNumber(screen.height() * 0.25 * 3)));
    g = main->geometry();
    setMainWindowRect(g.x(), g.y(), int(wholeNumber(screen.width() * 0.25 * 3)), g.height());
    g = main->geometry();
    setMainWindowRect(int(wholeNumber((screen.width() - g.width()) * 0.5)), g.y(), g.width(), g.height());
    g = main->geometry();
    setMainWindowRect(g.x(), int(wholeNumber((screen.height() - g.height()) * 0.5)), g.width(), g.height());
    listDefaultExecutable(w);
}

// The file's text, or nothing when it cannot be read as UTF-8 text.
bool readText(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder(bytes);
    return !decoder.hasError();
}

// Keeps an unreadable file under a free name beside it instead of losing it.
void moveAside(const QString &path)
{
    QString target = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".unreadable-") + QString::number(n);
    QFile::rename(path, target);
}

} // namespace

QString fileName() { return QStringLiteral("com.nordeva.morvane6.plist"); }
QString filePath() { return SpecialFolders::appFolder() + u'/' + fileName(); }
QString defaultExecutable() { return SpecialFolders::defaultFFmpeg(); }

SettingsWindowPlace &settingsWindowPlace()
{
    static SettingsWindowPlace place;
    return place;
}

void setFallbackPreset()
{
    Properties::CurrentEncodeContainer = QStringLiteral("MP4");
    Properties::CurrentEncodepreset = QStringLiteral("H264 Main Profile [.mp4]");
    Properties::CurrentEncodepresetName = QStringLiteral("H264 Main Profile [.mp4]");
    Properties::currentEncodeLoadMethode = 1;
}

void startUp()
{
    setFallbackPreset();
    if (!Properties::OutputPath) {
        const QString movies = SpecialFolders::movies();
        Properties::OutputPath = makeFileRef(movies.isEmpty() ? SpecialFolders::desktop() : movies);
    }
    WindowPreferences::instance()->PrefOutputFolder->setText(
        Properties::OutputPath ? Properties::OutputPath->nativePath() : QString());
    SpecialFolders::ensureAppFolder();
    Functions::Preferences_Load();
}

} // namespace Preferences

namespace {
// What the writer would write right after the last read or write: an instance
// that changed nothing since then leaves the file alone, whoever wrote it since.
QString g_unchangedText;

QString composedText(WindowPreferences &w)
{
    // The text stream's own line end after the whole text is a CR too.
    return KeyLineText::header(false) + Preferences::windowLines() + Preferences::executableLines(w)
        + Preferences::optionLines(w) + KeyLineText::closing() + u'\r';
}

void loadInto(WindowPreferences &w)
{
    const QString path = Preferences::filePath();
    QString text;
    if (!QFileInfo::exists(path)) {
        Preferences::applyNoFileDefaults(w);
        return;
    }
    if (!Preferences::readText(path, &text)) {
        Preferences::moveAside(path);
        Preferences::applyNoFileDefaults(w);
        return;
    }
    if (text.trimmed().isEmpty()) {
        Preferences::applyNoFileDefaults(w);
        return;
    }
    Preferences::WorkingText work(text);
    Preferences::readWindowKeys(work);
    Preferences::readExecutableKeys(work, w);
    Preferences::readOptionKeys(work, w);
}
} // namespace

namespace Functions {

bool Preferences_Save(QString *error)
{
    if (error)
        error->clear();
    if (Properties::isSaving || Properties::isUpdating)
        return false;
    FlagScope changing(Properties::dontChange);
    FlagScope saving(Properties::isSaving);

    WindowPreferences &w = *WindowPreferences::instance();
    const QString text = composedText(w);
    if (text == g_unchangedText && QFileInfo::exists(Preferences::filePath()))
        return true;

    QSaveFile file(Preferences::filePath());
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("The preferences could not be saved to \"%1\": %2")
                         .arg(Preferences::filePath(), file.errorString());
        return false;
    }
    g_unchangedText = text;
    return true;
}

bool Preferences_Load()
{
    FlagScope changing(Properties::dontChange);
    WindowPreferences &w = *WindowPreferences::instance();
    loadInto(w);
    g_unchangedText = composedText(w);
    return true;
}

} // namespace Functions
