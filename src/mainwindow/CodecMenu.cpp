#include "mainwindow/CodecMenu.h"

#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "mainwindow/WindowCalls.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "platform/Hooks.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QMenu>

namespace CodecMenu {

namespace {

const char *const C = "Containers/Format";
const char *const P = "Presets";

constexpr Entry kEntries[] = {
    {.text = "MP4 Container [.mp4]", .submenu = C, .container = "MP4"},
    {.text = "MOV Container [.mov]", .submenu = C, .container = "MOV"},
    {.text = "MATROSKA Container [.mkv]", .submenu = C, .container = "MKV", .preset = "Matroska Container [.mkv]"},
    {.text = "AVI Container [.avi]", .submenu = C, .container = "AVI"},
    {.text = "MPEG Container [.mpg]", .submenu = C, .container = "MPEG"},
    {.text = "MPEG TS Container [.ts]", .submenu = C, .container = "MPEG TS"},
    {.text = "MPEG PS Container [.ps]", .submenu = C, .container = "MPEG PS"},
    {.text = "AVCHD Container [.m2ts]", .submenu = C, .container = "AVCHD"},
    {.text = "VOB Container [.vob]", .submenu = C, .container = "VOB"},
    {.text = "MXF Container [.mxf]", .submenu = C, .container = "MXF"},
    {.text = "WEBM Container [.webm]", .submenu = C, .container = "WEBM"},
    {.text = "GXF Container [.gxf]", .submenu = C, .container = "GXF"},
    {.text = "FLV Container [.flv]", .submenu = C, .container = "FLV", .presetFirst = true},
    {.text = "OGG Container [.ogg]", .submenu = C, .container = "OGG"},
    {.text = "3GP Container [.3gp]", .submenu = C, .container = "3GP"},
    {.text = "RealMedia Container [.rm]", .submenu = C, .container = "RealMedia"},
    {.text = "AVS Container [.cavs]", .submenu = C, .container = "AVS"},

    {.text = "Apple TV [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "Apple TV2 [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "Apple TV3 [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPhone3G iPod Touch [.m4v]", .submenu = P, .container = "MP4", .presetFirst = true},
    {.text = "iPhone4 [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPhone5 [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPhone6 [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPhone6Plus [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPad Pro [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPad [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPad Retina [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "iPad Mini [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "SONY PS3 [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "SONY PS4 [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "SONY VITA [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "MS XBOX ONE [.mov]", .submenu = P, .container = "MOV"},
    {.text = "Nintendo WiiU [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "Facebook [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "Vimeo [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "YouTube [.mp4]", .submenu = P, .container = "MP4"},

    {.text = "H264 Main Profile [.mp4]", .submenu = P, .separatorBefore = true, .container = "MP4"},
    {.text = "H264 High Profile [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "H265 Main Profile [.mp4]", .submenu = P, .container = "MP4"},
    {.text = "PRORES Standard Profile [.mov]", .submenu = P, .container = "MOV"},
    {.text = "AVID DNxHD [.mov]", .submenu = P, .container = "MOV", .furtherCodec = "DNxHD"},
    {.text = "DV PAL [.dv]", .submenu = P, .container = "MOV", .furtherCodec = "DVVideo"},
    {.text = "DV NTSC [.dv]", .submenu = P, .container = "MOV", .furtherCodec = "DVVideo"},
    {.text = "RealMedia [.rm]", .submenu = P, .container = "RealMedia"},
    {.text = "AVS [.cavs]", .submenu = P, .container = "AVS"},
    {.text = "Animated GIF [.gif]", .submenu = P, .container = "GIF"},

    {.text = "MP3 [.mp3]", .submenu = P, .separatorBefore = true, .audioOnly = "MP3"},
    {.text = "OGG [.ogg]", .submenu = P, .audioOnly = "OGG"},
    {.text = "AAC [.m4a]", .submenu = P, .audioOnly = "AAC"},
    {.text = "WAV [.wav]", .submenu = P, .audioOnly = "WAV"},
    {.text = "FLAC [.flac]", .submenu = P, .audioOnly = "FLAC"},
    {.text = "ALAC [.m4a]", .submenu = P, .audioOnly = "ALAC"},
    {.text = "AC3 [.ac3]", .submenu = P, .audioOnly = "AC3"},
    {.text = "CAF [.caf]", .submenu = P, .audioOnly = "CAF"},

    // Reached only through a user preset of the same name.
    {.text = "ASF Container [.asf]", .container = "ASF"},
    {.text = "iPhone4s [.mp4]", .container = "MP4"},
    {.text = "SONY PSP [.mp4]", .container = "MP4"},
    {.text = "MS X360 [.mov]", .container = "MOV"},
    {.text = "Nintendo Wii [.avi]", .container = "AVI"},
    {.text = "WMV2 [.wmv]", .container = "ASF"},
    {.text = "WMA2 [.wma]", .audioOnly = "WMA2"},
};

bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Removes the first occurrence of what, letter case ignored.
QString withoutFirst(QString text, const QString &what)
{
    const qsizetype at = text.indexOf(what, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.remove(at, what.size());
    return text;
}

} // namespace

std::span<const Entry> entries() { return kEntries; }

const Entry *entryFor(const QString &text)
{
    for (const Entry &e : kEntries)
        if (same(text, QLatin1String(e.text)))
            return &e;
    return nullptr;
}

QString presetName(const Entry &entry) { return QLatin1String(entry.preset ? entry.preset : entry.text); }

QList<UserPreset> userPresets(const QString &folder)
{
    QList<UserPreset> out;
    const QDir dir(folder);
    // Files and folders alike, as the folder lists them to the user.
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (!name.endsWith(QLatin1String(".prf"), Qt::CaseInsensitive))
            continue;
        const QString text = withoutFirst(withoutFirst(name, QStringLiteral("preset ")), QStringLiteral(".prf"));
        out.append({text, name.left(name.size() - 4)});
    }
    return out;
}

} // namespace CodecMenu

namespace Functions {

namespace {

using CodecMenu::Entry;

std::shared_ptr<batchObject> selectedItem()
{
    const qint64 i = Properties::selectedBatch;
    if (i < 0 || i >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(i);
}

// The end every choice takes, also when a step throws: the guard off, then the
// item named after the chosen row.
class CommonEnd
{
public:
    CommonEnd(std::shared_ptr<batchObject> item, QString text) : m_item(std::move(item)), m_text(std::move(text)) {}
    ~CommonEnd() { m_item->EncodePresetName = m_text; }
    CommonEnd(const CommonEnd &) = delete;
    CommonEnd &operator=(const CommonEnd &) = delete;

private:
    std::shared_ptr<batchObject> m_item;
    QString m_text;
};

void readBuiltIn(const Entry &entry)
{
    const QString name = CodecMenu::presetName(entry);
    if (!Hooks::call(Neighbours::UserPresets_Load, name, qint64(1)))
        Hooks::call(JobStarters::hooks().showMessage,
                    QStringLiteral("The built-in preset \"%1\" could not be read.").arg(name));
}

void runBuiltIn(const Entry &entry, batchObject &item)
{
    if (WindowCalls::settingsWindowVisible())
        WindowCalls::closeSettingsWindow();
    if (entry.audioOnly) {
        readBuiltIn(entry);
        Hooks::call(Neighbours::runAudioOnly, QString::fromLatin1(entry.audioOnly));
        WindowCalls::populateSettingsListbox();
        return;
    }
    // The item's own records decide, not the settings list's titles (a
    // "Video Reverse" filter row is no video stream).
    if (item.EncodeVideoStreamsObjects.isEmpty())
        item.EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
    const QString container = QString::fromLatin1(entry.container);
    if (entry.presetFirst)
        readBuiltIn(entry);
    Hooks::call(Neighbours::setWindow, container, qint64(0));
    if (entry.furtherCodec) {
        const QString codec = QString::fromLatin1(entry.furtherCodec);
        Hooks::call(Neighbours::runVideoSetter, QStringLiteral("MOV"), codec, false);
        Hooks::call(Neighbours::runAudioSetter, QStringLiteral("MOV"), codec);
    }
    if (!entry.presetFirst)
        readBuiltIn(entry);
    WindowCalls::populateSettingsListbox();
}

void runUserPreset(const QString &file, const batchObject &item)
{
    Hooks::call(Neighbours::UserPresets_Load, file, qint64(0));
    Hooks::call(Neighbours::setWindow, item.EncodeContainer, qint64(1));
    WindowCalls::populateSettingsListbox();
}

} // namespace

void applyCodecChoice(const QString &text, const QString &userFile)
{
    const std::shared_ptr<batchObject> item = selectedItem();
    if (!item)
        return;
    item->EncodePreset = text;
    const CommonEnd end(item, text);
    const FlagScope guard(Properties::dontChange);
    if (const Entry *entry = CodecMenu::entryFor(text))
        runBuiltIn(*entry, *item);
    else
        runUserPreset(userFile, *item);
}

bool Show_Codec_Menu(qint64 place, qint64 x, qint64 y)
{
    if (!selectedItem())
        return false;
    MainWindow *w = MainWindow::instance();
    QMenu root(w);
    root.setObjectName(QStringLiteral("CodecMenu"));
    QMenu *containers = root.addMenu(CodecMenu::kContainers);
    root.addSeparator();
    QMenu *presets = root.addMenu(CodecMenu::kPresets);
    root.addSeparator();
    QMenu *user = root.addMenu(CodecMenu::kUserPresets);
    root.addSeparator();
    for (const Entry &e : CodecMenu::entries()) {
        if (!e.submenu)
            continue;
        QMenu *menu = QLatin1String(e.submenu) == CodecMenu::kContainers ? containers : presets;
        if (e.separatorBefore)
            menu->addSeparator();
        menu->addAction(QString::fromLatin1(e.text));
    }
    for (const CodecMenu::UserPreset &p : CodecMenu::userPresets(SpecialFolders::appFolder()))
        user->addAction(p.text)->setData(p.file);

    const QPoint at = place != 0
        ? QPoint(int(x), int(y))
        : QPoint(w->geometry().left() + int(Properties::menuleftPos), w->geometry().top() - 2);
    const QAction *chosen = root.exec(at);
    if (!chosen)
        return false;
    const QString text = chosen->text();
    for (const QString &title : {CodecMenu::kContainers, CodecMenu::kPresets, CodecMenu::kUserPresets})
        if (CodecMenu::same(text, title))
            return true;
    // The item may have gone while the menu was open.
    if (!selectedItem())
        return false;
    applyCodecChoice(text, chosen->data().toString());
    return false;
}

} // namespace Functions
