#include "command/BuildInputs.h"
#include "command/EncodeFunctions.h"
#include "engine/JobOptions.h"
#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "platform/SpecialFolders.h"
#include "prefs/Preferences.h"
#include "prefs/WindowPreferences.h"
#include "presets/KeyLineText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every control of the window with its value, to compare two windows whole.
QStringList controlValues(WindowPreferences *w)
{
    QStringList values;
    for (QComboBox *box : w->findChildren<QComboBox *>())
        values << box->objectName() + u'=' + QString::number(box->currentIndex());
    for (QCheckBox *box : w->findChildren<QCheckBox *>())
        values << box->objectName() + u'=' + (box->isChecked() ? u'1' : u'0');
    for (QLineEdit *field : w->findChildren<QLineEdit *>())
        values << field->objectName() + u'=' + field->text();
    for (int i = 0; i < w->versionRowCount(); ++i)
        values << w->versionCell(i, 0) + u'|' + w->versionCell(i, 1) + u'|' + (w->versionChecked(i) ? u'1' : u'0');
    return values;
}

} // namespace

// A data folder of our own, a fresh preferences window and the start values of
// the global state, as the main window's opening leaves them before the reader.
class PreferencesFile : public ::testing::Test
{
protected:
    QTemporaryDir home;
    QString data;
    QString folder;
    QString file;
    QPoint settingsPlace;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        data = home.path() + QStringLiteral("/data");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        folder = SpecialFolders::appFolder();
        ASSERT_TRUE(folder.startsWith(data)) << folder.toStdString();
        ASSERT_TRUE(QDir().mkpath(folder));
        file = Preferences::filePath();
        freshStart();
    }

    void TearDown() override
    {
        delete WindowPreferences::instance();
        Preferences::settingsWindowPlace() = {};
        qunsetenv("XDG_DATA_HOME");
    }

    void freshStart()
    {
        delete WindowPreferences::instance();
        Properties::OutputPath = makeFileRef(home.path());
        Properties::volumetoWatch = nullptr;
        Properties::FFmpegPath = FileRef();
        Properties::subsExtractToFormat = 0;
        Properties::showUpgrade = 0;
        Properties::isSaving = false;
        Properties::isUpdating = false;
        Properties::dontChange = false;
        Preferences::setFallbackPreset();
        settingsPlace = QPoint(0, 50);
        Preferences::settingsWindowPlace() = {[this] { return settingsPlace; },
                                              [this](int top) { settingsPlace.setY(top); },
                                              [this](int left) { settingsPlace.setX(left); }};
        MainWindow::instance()->setGeometry(10, 20, 950, 500);
        WindowPreferences::instance()->PrefOutputFolder->setText(home.path());
    }

    QString makeExecutable(const QString &name)
    {
        const QString path = home.path() + u'/' + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

    // A file of the given key lines between the real header and footer.
    void writeLines(const QStringList &lines)
    {
        QString text = KeyLineText::header(false);
        for (const QString &line : lines)
            text += line + u'\r';
        writeAll(file, (text + KeyLineText::closing()).toUtf8());
    }

    static QString key(const QString &name, const QString &value)
    {
        return QStringLiteral("<key>") + name + u' ' + value + QStringLiteral("</key><false/>");
    }
};

TEST_F(PreferencesFile, RoundTripsEveryKeyInOrderWithCarriageReturns)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    WindowPreferences *w = WindowPreferences::instance();
    MainWindow::instance()->setGeometry(screen.width() / 4, screen.height() / 5, screen.width() / 2,
                                        screen.height() / 2);
    Preferences::setFallbackPreset();
    Properties::CurrentEncodeContainer = QStringLiteral("MKV");
    Properties::CurrentEncodepreset = QStringLiteral("My \"odd\" preset");
    Properties::CurrentEncodepresetName = QStringLiteral("Built in <one>");

    const QString first = makeExecutable(QStringLiteral("ffmpeg one"));
    const QString second = makeExecutable(QStringLiteral("ffmpeg-two"));
    w->setVersionCell(w->addVersionRow(QStringLiteral("One")), 1, first);
    w->setVersionCell(w->addVersionRow(QStringLiteral("Two")), 1, second);
    w->setVersionChecked(1, true);

    const QString output = home.path() + QStringLiteral("/out 'a' $b");
    const QString watch = home.path() + QStringLiteral("/watch (w)");
    ASSERT_TRUE(QDir().mkpath(output));
    ASSERT_TRUE(QDir().mkpath(watch));
    Properties::OutputPath = makeFileRef(output);
    Properties::volumetoWatch = makeFileRef(watch);
    w->PrefOutputFolder->setText(output);
    w->PrefWatchFolder->setText(watch);
    Properties::subsExtractToFormat = 3;
    Properties::showUpgrade = 1;
    // Every popup off its design row, every box off its design value.
    for (QComboBox *box : w->findChildren<QComboBox *>())
        box->setCurrentIndex(box->count() - 1);
    for (QCheckBox *box : w->findChildren<QCheckBox *>())
        if (box != w->PrefEnableWatchFolder)
            box->setChecked(!box->isChecked());
    w->PrefEnableWatchFolder->setChecked(true); // its action sets three boxes as it restores them
    const QStringList before = controlValues(w);
    const QRect geometry = MainWindow::instance()->geometry();

    QString error;
    ASSERT_TRUE(Functions::Preferences_Save(&error)) << error.toStdString();
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_FALSE(Properties::dontChange);

    const QByteArray bytes = readAll(file);
    EXPECT_FALSE(bytes.contains('\n'));
    const QList<QByteArray> lines = bytes.split('\r');
    const QStringList expected{
        "Window_Height", "Window_Width", "Window_Pos_Top", "Window_Pos_Left", "Settings_Pos_Top",
        "Settings_Pos_Left", "currentEncodeContainer", "currentEncodepreset", "currentEncodepresetName",
        "currentEncodeLoadMethode", "FFmpegBinaryCount", "FFmpegBinaryName0", "FFmpegBinaryPath0",
        "FFmpegBinaryDefault0", "FFmpegBinaryName1", "FFmpegBinaryPath1", "FFmpegBinaryDefault1",
        "PrefEditCommandLine", "PrefMaxBatchThreads", "PrefCoreSelecting", "PrefNotifications", "PrefPreviewPlayer",
        "PrefScaleWindow", "PrefShowDockIconProgress", "PrefSCloseSettingsWindowWhenConverting",
        "PrefStartEncodingAfterAddingFiles", "PrefOutputFolderSameAsSource", "PrefOverwriteFiles",
        "PrefDeleteTargetFile", "PrefDeleteTargetFileafterError", "PrefKeepDate", "PrefAddToiTunes",
        "PrefAfterFinished", "AutoCheckUpdate", "outputPath", "PlayNotification", "PrefDVDRegion",
        "PrefSubsCharsetEncoding", "WatchFolderPath", "PrefEnableWatchFolder", "PrefSendtoTrash",
        "SubsExtractToFormat", "PrefSubsAutoAdding", "PrefStartEncodingSystemsleeps",
        "PrefEditMessageMetadataRotate", "showUpgrade"};
    ASSERT_EQ(lines.size(), 1 + expected.size() + 2 + 2); // header, keys, footer, the final line end
    EXPECT_TRUE(lines.first().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist"));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i + 1));
        EXPECT_TRUE(line.startsWith(QStringLiteral("<key>") + expected.at(i) + u' ')) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("</key><false/>"))) << line.toStdString();
    }
    EXPECT_EQ(lines.at(11), QByteArray("<key>FFmpegBinaryCount 2 </key><false/>"));
    EXPECT_EQ(lines.at(expected.size() + 1), QByteArray("</dict>"));
    EXPECT_EQ(lines.at(expected.size() + 2), QByteArray("</plist>"));

    freshStart();
    ASSERT_TRUE(Functions::Preferences_Load());
    EXPECT_FALSE(Properties::dontChange);
    w = WindowPreferences::instance();
    EXPECT_EQ(controlValues(w), before);
    EXPECT_EQ(MainWindow::instance()->geometry(), geometry);
    EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(Properties::CurrentEncodepreset, QStringLiteral("My \"odd\" preset"));
    EXPECT_EQ(Properties::CurrentEncodepresetName, QStringLiteral("Built in <one>"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    ASSERT_TRUE(Properties::FFmpegPath.get());
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), second);
    EXPECT_EQ(Properties::OutputPath->nativePath(), output);
    EXPECT_EQ(Properties::volumetoWatch->nativePath(), watch);
    EXPECT_EQ(Properties::subsExtractToFormat, 3);
    EXPECT_EQ(Properties::showUpgrade, 1);
    // The builder's and the starters' copies follow the restored boxes.
    EXPECT_EQ(EncodeFunctions::PrefOutputFolderSameAsSource, w->PrefOutputFolderSameAsSource->isChecked());
    EXPECT_EQ(EncodeFunctions::PrefCoreSelecting, w->PrefCoreSelecting->currentIndex());
    EXPECT_EQ(JobStarters::options().PrefEditCommandLine, w->PrefEditCommandLine->isChecked());
    EXPECT_EQ(JobStarters::options().PrefSCloseSettingsWindowWhenConverting,
              w->PrefSCloseSettingsWindowWhenConverting->isChecked());
    EXPECT_EQ(jobOptions().PrefNotifications, w->PrefNotifications->currentIndex());
    EXPECT_EQ(jobOptions().PrefAfterFinished, w->PrefAfterFinished->currentIndex());
    EXPECT_EQ(jobOptions().PrefDeleteTargetFile, w->PrefDeleteTargetFile->isChecked());
    EXPECT_EQ(jobOptions().PrefEnableWatchFolder, w->PrefEnableWatchFolder->isChecked());
    ASSERT_TRUE(EncodeFunctions::overwriteExistingAudioFiles);
    EXPECT_EQ(EncodeFunctions::overwriteExistingAudioFiles(), w->PrefOverwriteFiles->isChecked());

    // Written again, the file is the same byte for byte.
    ASSERT_TRUE(Functions::Preferences_Save());
    EXPECT_EQ(readAll(file), bytes);
}

TEST_F(PreferencesFile, NoFileSizesTheWindowAndListsTheDefaultExecutable)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(Functions::Preferences_Load());
    const QRect g = MainWindow::instance()->geometry();
    EXPECT_EQ(g.height(), int(screen.height() * 0.75));
    EXPECT_EQ(g.width(), int(screen.width() * 0.75));
    EXPECT_EQ(g.x(), int((screen.width() - g.width()) * 0.5));
    EXPECT_EQ(g.y(), int((screen.height() - g.height()) * 0.5));
    EXPECT_EQ(WindowPreferences::instance()->versionRowCount(), 0);
    EXPECT_FALSE(Properties::FFmpegPath.get());

    freshStart();
    writeAll(Preferences::defaultExecutable(), "x");
    ASSERT_TRUE(Functions::Preferences_Load());
    WindowPreferences *w = WindowPreferences::instance();
    ASSERT_EQ(w->versionRowCount(), 1);
    EXPECT_EQ(w->versionCell(0, 0), QStringLiteral("FFmpeg"));
    EXPECT_EQ(w->versionCell(0, 1), Preferences::defaultExecutable());
    EXPECT_TRUE(w->versionChecked(0));
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), Preferences::defaultExecutable());
    EXPECT_FALSE(Properties::dontChange);
}

// An instance that changed nothing since it read the file leaves it alone, so a
// later start's ffmpeg survives; a change is written.
TEST_F(PreferencesFile, UnchangedInstanceLeavesTheFileAlone)
{
    ASSERT_TRUE(Functions::Preferences_Load());
    const QByteArray other = "written by another instance";
    writeAll(file, other);
    ASSERT_TRUE(Functions::Preferences_Save());
    EXPECT_EQ(readAll(file), other);

    WindowPreferences *w = WindowPreferences::instance();
    w->PrefEditCommandLine->setChecked(!w->PrefEditCommandLine->isChecked());
    ASSERT_TRUE(Functions::Preferences_Save());
    EXPECT_NE(readAll(file), other);

    // The installed copy of the system's ffmpeg is found under its own name.
    freshStart();
    writeAll(folder + QStringLiteral("/ffmpeg"), "x");
    EXPECT_EQ(Preferences::defaultExecutable(), folder + QStringLiteral("/ffmpeg"));
}

// Broken files: the reader keeps to the defaults, deletes nothing and keeps an
// unreadable file aside under a new name.
TEST_F(PreferencesFile, BrokenFilesLoadTheDefaultsAndLoseNothing)
{
    // A real file to cut short.
    WindowPreferences::instance()->PrefScaleWindow->setChecked(true);
    WindowPreferences::instance()->PrefMaxBatchThreads->setCurrentIndex(3);
    ASSERT_TRUE(Functions::Preferences_Save());
    const QByteArray whole = readAll(file);
    const QByteArray truncated = whole.left(whole.indexOf("<key>PrefMaxBatchThreads") + 10);

    QByteArray binary("\x01");
    binary.append('\0').append("\xff\xfe<key>PrefScaleWindow 1</key><false/>\r");
    const QByteArray invalidUtf8("<key>PrefScaleWindow 1</key><false/>\r\xc3\x28");
    const QByteArray hostile =
        (KeyLineText::header(false)
         + key(QStringLiteral("currentEncodeContainer"), QStringLiteral("MKV<key>PrefScaleWindow 1</key><false/>"))
         + u'\r' + key(QStringLiteral("currentEncodepreset"), QStringLiteral("x"))
         + QStringLiteral("<key>PrefKeepDate 1</key><false/>\r")
         + key(QStringLiteral("FFmpegBinaryCount"), QStringLiteral("999999999999")) + u'\r'
         + key(QStringLiteral("FFmpegBinaryPath0"), QStringLiteral("$(touch /tmp/morvane-pwned)")) + u'\r'
         + key(QStringLiteral("PrefMaxBatchThreads"), QStringLiteral("999")) + u'\r'
         + key(QStringLiteral("PrefCoreSelecting"), QStringLiteral("-77")) + u'\r'
         + key(QStringLiteral("outputPath"), QStringLiteral("$HOME/`id` ; rm -rf x")) + u'\r'
         + key(QStringLiteral("SubsExtractToFormat"), QStringLiteral("12")) + u'\r' + KeyLineText::closing())
            .toUtf8();

    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool movedAside;
    };
    const Case cases[] = {
        {"truncated", truncated, false},  {"empty", QByteArray(), false},       {"blank", "\r\r\n", false},
        {"binary", binary, true},         {"invalid UTF-8", invalidUtf8, true}, {"hostile", hostile, false},
    };
    const QString sibling = folder + QStringLiteral("/My preset.prf");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QStringList defaults = controlValues(WindowPreferences::instance());
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.unreadable*")}, QDir::Files))
            QFile::remove(folder + u'/' + name);
        writeAll(file, c.bytes);
        writeAll(sibling, "kept");

        ASSERT_TRUE(Functions::Preferences_Load());
        EXPECT_FALSE(Properties::dontChange);
        WindowPreferences *w = WindowPreferences::instance();
        QStringList after = controlValues(w);
        if (qstrcmp(c.name, "truncated") == 0) {
            // What stood before the cut is read; everything after keeps its design value.
            EXPECT_TRUE(after.contains(QStringLiteral("PrefMaxBatchThreads=0")));
            EXPECT_TRUE(after.contains(QStringLiteral("PrefScaleWindow=0")));
            EXPECT_EQ(after, defaults);
        } else if (qstrcmp(c.name, "hostile") == 0) {
            EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MKV<key>PrefScaleWindow 1"));
            EXPECT_FALSE(w->PrefScaleWindow->isChecked());
            EXPECT_FALSE(w->PrefKeepDate->isChecked());
            EXPECT_EQ(w->PrefMaxBatchThreads->currentIndex(), 7);  // held to its rows
            EXPECT_EQ(w->PrefCoreSelecting->currentIndex(), -1);
            EXPECT_EQ(w->versionRowCount(), 0);
            EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/morvane-pwned")));
            EXPECT_EQ(Properties::subsExtractToFormat, 3);
            EXPECT_EQ(Properties::OutputPath->nativePath(), SpecialFolders::movies());
        } else {
            EXPECT_EQ(after, defaults);
        }
        EXPECT_EQ(readAll(sibling), QByteArray("kept"));
        if (c.movedAside) {
            EXPECT_FALSE(QFile::exists(file));
            EXPECT_EQ(readAll(file + QStringLiteral(".unreadable")), c.bytes);
            // The no-file defaults: the window takes three quarters of the screen.
            EXPECT_EQ(MainWindow::instance()->geometry().width(),
                      int(QGuiApplication::primaryScreen()->geometry().width() * 0.75));
        } else {
            EXPECT_EQ(readAll(file), c.bytes);
        }
    }
}

TEST_F(PreferencesFile, WriterRefusesUnderItsGuardsAndReportsAFailedWrite)
{
    writeAll(file, "earlier");
    for (bool *guard : {&Properties::isSaving, &Properties::isUpdating}) {
        *guard = true;
        QString error;
        EXPECT_FALSE(Functions::Preferences_Save(&error));
        EXPECT_TRUE(error.isEmpty());
        *guard = false;
    }
    EXPECT_EQ(readAll(file), QByteArray("earlier"));

    // The writer never makes the data folder: a failed write is reported and
    // leaves no file; the main window's opening makes the folder.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QString error;
    EXPECT_FALSE(Functions::Preferences_Save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_FALSE(Properties::dontChange);

    Properties::OutputPath = nullptr;
    Preferences::startUp();
    EXPECT_TRUE(QDir(folder).exists());
    ASSERT_TRUE(Properties::OutputPath);
    EXPECT_EQ(Properties::OutputPath->nativePath(), SpecialFolders::movies());
    EXPECT_EQ(WindowPreferences::instance()->PrefOutputFolder->text(), SpecialFolders::movies());
    EXPECT_TRUE(Functions::Preferences_Save());
    EXPECT_TRUE(QFile::exists(file));
}

// The search rule: a value key cuts the text behind itself, so the file's order
// counts; flags are seen anywhere behind the last value key found.
TEST_F(PreferencesFile, SearchRuleFollowsTheFileOrder)
{
    writeLines({key(QStringLiteral("showUpgrade"), QStringLiteral("1")),
                key(QStringLiteral("PrefScaleWindow"), QStringLiteral("1")),
                key(QStringLiteral("PrefPreviewPlayer"), QStringLiteral("0")),
                key(QStringLiteral("prefmaxbatchthreads"), QStringLiteral("2.9")),
                key(QStringLiteral("PrefNotifications"), QStringLiteral("two")),
                key(QStringLiteral("PrefAfterFinished"), QStringLiteral("-1")),
                key(QStringLiteral("PrefDVDRegion"), QStringLiteral("2")),
                key(QStringLiteral("PrefKeepDate"), QStringLiteral("1"))});
    ASSERT_TRUE(Functions::Preferences_Load());
    WindowPreferences *w = WindowPreferences::instance();
    EXPECT_EQ(Properties::showUpgrade, 0);               // stands before earlier value keys
    EXPECT_FALSE(w->PrefScaleWindow->isChecked());       // stands before value keys read earlier
    EXPECT_EQ(w->PrefMaxBatchThreads->currentIndex(), 2);
    EXPECT_EQ(w->PrefNotifications->currentIndex(), 0);
    EXPECT_EQ(w->PrefAfterFinished->currentIndex(), -1);
    EXPECT_EQ(w->PrefDVDRegion->currentIndex(), 2);
    EXPECT_TRUE(w->PrefKeepDate->isChecked());           // a flag at the very end
    EXPECT_TRUE(w->PrefShowDockIconProgress->isChecked()); // missing: design value
    EXPECT_EQ(w->PrefSubsCharsetEncoding->currentIndex(), 1);
}

TEST_F(PreferencesFile, FoldersAndTheWatchFolderOption)
{
    const QString watch = home.path() + QStringLiteral("/watched");
    ASSERT_TRUE(QDir().mkpath(watch));
    bool watching = false;
    WindowPreferences::watchFolderSwitched = [&](bool on) { watching = on; };
    writeLines({key(QStringLiteral("PrefStartEncodingAfterAddingFiles"), QStringLiteral("0")),
                key(QStringLiteral("PrefEditCommandLine"), QStringLiteral("1")),
                key(QStringLiteral("outputPath"), home.path() + QStringLiteral("/gone")),
                key(QStringLiteral("WatchFolderPath"), watch),
                key(QStringLiteral("PrefEnableWatchFolder"), QStringLiteral("1"))});
    ASSERT_TRUE(Functions::Preferences_Load());
    WindowPreferences *w = WindowPreferences::instance();
    EXPECT_EQ(Properties::OutputPath->nativePath(), SpecialFolders::movies());
    EXPECT_EQ(w->PrefOutputFolder->text(), SpecialFolders::movies());
    EXPECT_TRUE(w->PrefEnableWatchFolder->isChecked());
    EXPECT_TRUE(watching);
    EXPECT_TRUE(w->PrefStartEncodingAfterAddingFiles->isChecked()); // the box's action
    EXPECT_FALSE(w->PrefEditCommandLine->isChecked());
    // The file keeps the user's own values of the boxes the watch overrides.
    ASSERT_TRUE(Functions::Preferences_Save());
    const QString saved = QString::fromUtf8(readAll(file));
    EXPECT_TRUE(saved.contains(QStringLiteral("<key>PrefEditCommandLine 1"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("<key>PrefStartEncodingAfterAddingFiles 0"))) << saved.toStdString();
    w->PrefEnableWatchFolder->setChecked(false);
    EXPECT_FALSE(w->PrefStartEncodingAfterAddingFiles->isChecked());
    EXPECT_TRUE(w->PrefEditCommandLine->isChecked());
    w->PrefEnableWatchFolder->setChecked(true);

    // A deleted watch folder: the box stays off, the field still shows the path.
    freshStart();
    watching = false;
    ASSERT_TRUE(QDir(watch).removeRecursively());
    ASSERT_TRUE(Functions::Preferences_Load());
    w = WindowPreferences::instance();
    EXPECT_FALSE(w->PrefEnableWatchFolder->isChecked());
    EXPECT_FALSE(watching);
    EXPECT_EQ(w->PrefWatchFolder->text(), watch);
    EXPECT_TRUE(w->PrefEditCommandLine->isChecked());
    WindowPreferences::watchFolderSwitched = nullptr;
}

TEST_F(PreferencesFile, ExecutableRowsAndTheCurrentPreset)
{
    const QString a = makeExecutable(QStringLiteral("a"));
    const QString b = makeExecutable(QStringLiteral("b b"));
    const QString gone = home.path() + QStringLiteral("/gone");
    WindowPreferences *w = WindowPreferences::instance();
    // Twelve rows, the first two the same executable: the second is not written.
    for (int i = 0; i < 12; ++i)
        w->setVersionCell(w->addVersionRow(QStringLiteral("n%1").arg(i)), 1, i < 2 ? a : b + QString::number(i));
    for (int i = 2; i < 12; ++i)
        makeExecutable(QStringLiteral("b b%1").arg(i));
    w->setVersionChecked(11, true);
    ASSERT_TRUE(Functions::Preferences_Save());
    const QString text = QString::fromUtf8(readAll(file));
    EXPECT_TRUE(text.contains(QStringLiteral("<key>FFmpegBinaryCount 12 </key>")));
    EXPECT_FALSE(text.contains(QStringLiteral("FFmpegBinaryPath1 ")));

    freshStart();
    ASSERT_TRUE(Functions::Preferences_Load());
    w = WindowPreferences::instance();
    ASSERT_EQ(w->versionRowCount(), 11);
    EXPECT_EQ(w->versionCell(10, 0), QStringLiteral("n11"));
    EXPECT_TRUE(w->versionChecked(10));
    EXPECT_FALSE(w->versionChecked(0));
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), b + QStringLiteral("11"));

    // The checked executable deleted: row 0 of what is restored becomes active.
    freshStart();
    writeLines({key(QStringLiteral("currentEncodepreset"), QStringLiteral("Mine")),
                key(QStringLiteral("currentEncodepresetName"), QStringLiteral("Mine")),
                key(QStringLiteral("currentEncodeLoadMethode"), QStringLiteral("0")),
                key(QStringLiteral("FFmpegBinaryCount"), QStringLiteral("2 ")),
                key(QStringLiteral("FFmpegBinaryName0"), QStringLiteral("A")),
                key(QStringLiteral("FFmpegBinaryPath0"), a),
                key(QStringLiteral("FFmpegBinaryDefault0"), QStringLiteral("0")),
                key(QStringLiteral("FFmpegBinaryName1"), QStringLiteral("Gone")),
                key(QStringLiteral("FFmpegBinaryPath1"), gone),
                key(QStringLiteral("FFmpegBinaryDefault1"), QStringLiteral("1"))});
    ASSERT_TRUE(Functions::Preferences_Load());
    w = WindowPreferences::instance();
    ASSERT_EQ(w->versionRowCount(), 1);
    EXPECT_TRUE(w->versionChecked(0));
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), a);
    // No user preset "Mine.prf": the whole fallback preset.
    EXPECT_EQ(Properties::CurrentEncodepreset, QStringLiteral("H264 Main Profile [.mp4]"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);

    freshStart();
    writeAll(folder + QStringLiteral("/Mine.prf"), "x");
    ASSERT_TRUE(Functions::Preferences_Load());
    EXPECT_EQ(Properties::CurrentEncodepreset, QStringLiteral("Mine"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);
}

TEST_F(PreferencesFile, WindowPlaceHeldToTheMainScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int H = screen.height();
    const int W = screen.width();
    struct Case
    {
        QString height, width, top, left, settingsTop, settingsLeft;
        QRect window;
        QPoint settings;
    };
    const QRect start(10, 20, 950, 500);
    const Case cases[] = {
        {"300", "400", "30", "40", "60", "70", QRect(40, 30, 400, 300), QPoint(70, 60)},
        {QString::number(H - 50), QString::number(W - 50), QString::number(H - 200), QString::number(W - 200),
         QString::number(H - 200), QString::number(W - 100), QRect(10, 20, W - 100, H - 180), QPoint(0, 50)},
        {QString::number(H - 51) + ".9", "200", "0", "-25", "0", QString::number(W - 101),
         QRect(10, 20, 950, H - 51), QPoint(W - 101, 50)},
        {"100", "text", "x", "", "-40", "0", start, QPoint(0, 50)},
    };
    for (const Case &c : cases) {
        freshStart();
        writeLines({key(QStringLiteral("Window_Height"), c.height), key(QStringLiteral("Window_Width"), c.width),
                    key(QStringLiteral("Window_Pos_Top"), c.top), key(QStringLiteral("Window_Pos_Left"), c.left),
                    key(QStringLiteral("settings_Pos_Top"), c.settingsTop),
                    key(QStringLiteral("Settings_Pos_Left"), c.settingsLeft)});
        ASSERT_TRUE(Functions::Preferences_Load());
        EXPECT_EQ(MainWindow::instance()->geometry(), c.window) << c.height.toStdString();
        EXPECT_EQ(settingsPlace, c.settings) << c.height.toStdString();
    }
}
